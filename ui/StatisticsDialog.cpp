// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StatisticsDialog.h"

#include "game/Gesprochen.h"
#include "ui/BarChart.h"
#include "ui/FigureList.h"
#include "ui/ScreenFit.h"

#include <algorithm>
#include <optional>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quirlex::ui {
namespace {

// Minutes and seconds, "1:05"; hours when it comes to that, "1:02:05"; a dash for none.
QString dauer(const std::optional<std::int64_t>& sekunden) {
    if (!sekunden) {
        return QStringLiteral("–");
    }
    // Seconds, minutes and hours are split with integer division: 3725 gives s = 5, m = 2, h = 1.
    const std::int64_t s = *sekunden % 60;
    const std::int64_t m = *sekunden / 60 % 60;
    const std::int64_t h = *sekunden / 3600;
    // Seconds are padded to two digits, minutes are not: 65 gives "1:05".
    const QString mmss = QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    // Behind an hour the minutes need two digits as well, so "2:05" is filled up to five
    // characters, "02:05", and 3725 reads "1:02:05".
    return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(mmss.rightJustified(5, QLatin1Char('0')))
                 : mmss;
}

// A group of figures in a box of its own, under its title.
class Gruppe {
public:
    // The layouts take the list and its box over as children, so a Gruppe owns nothing: it can go
    // at the end of the constructor while its widgets live on.
    Gruppe(const QString& titel, QLayout* ziel) : liste_(new FigureList(titel)) {
        auto* box = new QGroupBox(titel);
        (new QVBoxLayout(box))->addWidget(liste_);
        ziel->addWidget(box);
    }
    // A figure that reads as it shows.
    void zahl(const QString& name, std::int64_t n) {
        liste_->addFigure(name, QString::number(n), QString::number(n));
    }
    void zeit(const QString& name, const std::optional<std::int64_t>& sekunden) {
        // An empty time goes to both texts, the shown and the spoken one, so its row stays in the
        // list and shows the dash.
        liste_->addFigure(name, dauer(sekunden), QString::fromStdString(dauerGesprochen(sekunden)));
    }
    void zeile(const QString& name, const QString& wert, const QString& vorgelesen) {
        liste_->addFigure(name, wert, vorgelesen);
    }
    FigureList* liste() const noexcept { return liste_; }

private:
    FigureList* liste_;
};

} // namespace

StatisticsDialog::StatisticsDialog(const Kennzahlen& z, const QString& hinweis, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Statistik"));
    // The figures scroll where the screen is too small for them; the buttons stay.
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    // The dialog's outer layout has margins already; a second set would indent the groups against
    // the buttons.
    spalte->setContentsMargins({});

    Gruppe spiele(QStringLiteral("Alle Spiele"), spalte);
    spiele.zahl(QStringLiteral("Spiele"), z.spiele);
    // arg() replaces only a percent sign with a digit behind it, so the last one stays: 12 solved
    // at a share of 80 show as "12 (80 %)" and are read as "12, 80 Prozent".
    spiele.zeile(QStringLiteral("Gelöst"),
                 QStringLiteral("%1 (%2 %)").arg(z.geloest).arg(anteilGeloest(z)),
                 QStringLiteral("%1, %2 Prozent").arg(z.geloest).arg(anteilGeloest(z)));
    spiele.zahl(QStringLiteral("Mit Tipp gelöst"), z.mitTipp);
    spiele.zahl(QStringLiteral("Aktuelle Serie"), z.serie);
    spiele.zahl(QStringLiteral("Längste Serie"), z.laengsteSerie);
    spiele.zeit(QStringLiteral("Schnellste Lösung ohne Tipp"), z.schnellsteOhneTipp);
    spiele.zeit(QStringLiteral("Median ohne Tipp"), z.medianOhneTipp);
    spiele.zeit(QStringLiteral("Schnellste Lösung mit Tipp"), z.schnellsteMitTipp);
    spiele.zeit(QStringLiteral("Median mit Tipp"), z.medianMitTipp);

    auto* diagrammBox = new QGroupBox(QStringLiteral("So endeten die Spiele"));
    auto* diagrammSpalte = new QVBoxLayout(diagrammBox);
    auto* diagramm = new BarChart;
    diagramm->setAccessibleName(QStringLiteral("Balkendiagramm"));
    const QColor gruen(0, 200, 0);
    // imTest counts from zero: entry 0 is the first attempt.
    diagramm->setBars({{QStringLiteral("1. Versuch"), z.imTest[0], gruen},
                       {QStringLiteral("2. Versuch"), z.imTest[1], gruen},
                       {QStringLiteral("3. Versuch"), z.imTest[2], gruen},
                       {QStringLiteral("Lösung gezeigt"), z.gezeigt, QColor(160, 160, 160)}});
    diagrammSpalte->addWidget(diagramm);
    spalte->addWidget(diagrammBox);

    Gruppe tage(QStringLiteral("Tagesrätsel"), spalte);
    tage.zahl(QStringLiteral("Gespielte Tage"), z.tageGespielt);
    tage.zahl(QStringLiteral("Gelöste Tage"), z.tageGeloest);
    tage.zahl(QStringLiteral("Aktuelle Serie in Tagen"), z.tagesSerie);
    tage.zahl(QStringLiteral("Längste Serie in Tagen"), z.laengsteTagesSerie);

    // The values of both groups start in one column.
    const int breite = std::max(spiele.liste()->nameWidth(), tage.liste()->nameWidth()) +
                       fontMetrics().averageCharWidth() * 2;
    // Set only now, when both groups have all their names: widths of 180 and 150 with an average
    // character of 7 give 194 for both.
    spiele.liste()->setValueColumn(breite);
    tage.liste()->setValueColumn(breite);

    if (!hinweis.isEmpty()) {
        auto* notiz = new QLabel(hinweis);
        notiz->setObjectName(QStringLiteral("Hinweis"));
        // Without wrapping, a long note would ask for its whole length in one line and widen the
        // dialog.
        notiz->setWordWrap(true);
        spalte->addWidget(notiz);
    }

    // In the dialog from the start: only a button of the dialog becomes its default.
    auto* knoepfe = new QDialogButtonBox(this);
    // A button with ResetRole triggers neither accepted nor rejected of the box, so its click is
    // connected by hand below.
    zuruecksetzen_ =
        knoepfe->addButton(QStringLiteral("Zurücksetzen"), QDialogButtonBox::ResetRole);
    QPushButton* schliessen =
        knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setDefault(true);
    // The reset button comes first in the box; the focus set here keeps a quick Return or Space
    // from pressing it.
    schliessen->setFocus();
    connect(zuruecksetzen_, &QPushButton::clicked, this, [this] {
        // Nothing is reset here, the wish is only noted. The flag is set before accept(), so that
        // whoever is told of the closing finds it set.
        zuruecksetzenGewaehlt_ = true;
        accept();
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(inhalt);
    aussen->addWidget(knoepfe);
    // Comes after the layout is filled: ScreenFit looks up the content in the dialog's layout and
    // puts a scroll area in its place.
    new ScreenFit(this, inhalt);
    // The note is no figure of its own: a screen reader reads it when the dialog opens.
    if (!hinweis.isEmpty()) {
        setAccessibleDescription(hinweis);
    }
}

// Takes the focus from "Schließen", where the constructor put it; Return then presses the reset
// button.
void StatisticsDialog::focusReset() {
    zuruecksetzen_->setFocus();
}

} // namespace quirlex::ui
