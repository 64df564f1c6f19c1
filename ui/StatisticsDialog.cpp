// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/StatisticsDialog.h"

#include "ui/BarChart.h"
#include "ui/ScreenFit.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace quirlex::ui {
namespace {

// Minutes and seconds, "1:05"; hours when it comes to that, "1:02:05"; a dash for none.
QString dauer(const std::optional<std::int64_t>& sekunden) {
    if (!sekunden) {
        return QStringLiteral("–");
    }
    const std::int64_t s = *sekunden % 60;
    const std::int64_t m = *sekunden / 60 % 60;
    const std::int64_t h = *sekunden / 3600;
    const QString mmss = QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(mmss.rightJustified(5, QLatin1Char('0')))
                 : mmss;
}

QString zahl(std::int64_t n) {
    return QString::number(n);
}

// A group of figures, each a row "name: value", and the same as lines of text. Every
// group's names are measured together, so that the values of all start in one column.
class Gruppe {
public:
    Gruppe(const QString& titel, QLayout* ziel, QStringList& text)
        : box_(new QGroupBox(titel)), raster_(new QGridLayout(box_)), text_(text) {
        ziel->addWidget(box_);
        raster_->setColumnStretch(1, 1);
        text_ << titel;
    }
    void zeile(const QString& name, const QString& wert) {
        auto* feld = new QLabel(wert);
        feld->setAccessibleName(name);
        auto* beschriftung = new QLabel(name + QLatin1Char(':'));
        const int z = raster_->rowCount();
        raster_->addWidget(beschriftung, z, 0);
        raster_->addWidget(feld, z, 1);
        breite_ = std::max(breite_, beschriftung->sizeHint().width());
        text_ << name + QStringLiteral(": ") + wert;
    }
    int namensbreite() const noexcept { return breite_; }
    void setNamensbreite(int breite) { raster_->setColumnMinimumWidth(0, breite); }

private:
    QGroupBox* box_;
    QGridLayout* raster_;
    QStringList& text_;
    int breite_ = 0;
};

} // namespace

StatisticsDialog::StatisticsDialog(const Kennzahlen& z, const QString& hinweis, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Statistik"));
    // The figures scroll where the screen is too small for them; the buttons stay.
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins({});
    QStringList text;

    Gruppe spiele(QStringLiteral("Alle Spiele"), spalte, text);
    spiele.zeile(QStringLiteral("Spiele"), zahl(z.spiele));
    spiele.zeile(QStringLiteral("Gelöst"),
                 QStringLiteral("%1 (%2 %)").arg(z.geloest).arg(anteilGeloest(z)));
    spiele.zeile(QStringLiteral("Mit Tipp gelöst"), zahl(z.mitTipp));
    spiele.zeile(QStringLiteral("Aktuelle Serie"), zahl(z.serie));
    spiele.zeile(QStringLiteral("Längste Serie"), zahl(z.laengsteSerie));
    spiele.zeile(QStringLiteral("Schnellste Lösung ohne Tipp"), dauer(z.schnellsteOhneTipp));
    spiele.zeile(QStringLiteral("Median ohne Tipp"), dauer(z.medianOhneTipp));
    spiele.zeile(QStringLiteral("Schnellste Lösung mit Tipp"), dauer(z.schnellsteMitTipp));
    spiele.zeile(QStringLiteral("Median mit Tipp"), dauer(z.medianMitTipp));

    auto* diagrammBox = new QGroupBox(QStringLiteral("So endeten die Spiele"));
    auto* diagrammSpalte = new QVBoxLayout(diagrammBox);
    auto* diagramm = new BarChart;
    diagramm->setAccessibleName(QStringLiteral("Balkendiagramm"));
    const QColor gruen(0, 200, 0);
    diagramm->setBars({{QStringLiteral("1. Versuch"), z.imTest[0], gruen},
                       {QStringLiteral("2. Versuch"), z.imTest[1], gruen},
                       {QStringLiteral("3. Versuch"), z.imTest[2], gruen},
                       {QStringLiteral("Lösung gezeigt"), z.gezeigt, QColor(160, 160, 160)}});
    diagrammSpalte->addWidget(diagramm);
    spalte->addWidget(diagrammBox);
    text << diagrammBox->title() << diagramm->accessibleDescription();

    Gruppe tage(QStringLiteral("Tagesrätsel"), spalte, text);
    tage.zeile(QStringLiteral("Gespielte Tage"), zahl(z.tageGespielt));
    tage.zeile(QStringLiteral("Gelöste Tage"), zahl(z.tageGeloest));
    tage.zeile(QStringLiteral("Aktuelle Serie in Tagen"), zahl(z.tagesSerie));
    tage.zeile(QStringLiteral("Längste Serie in Tagen"), zahl(z.laengsteTagesSerie));

    const int breite = std::max(spiele.namensbreite(), tage.namensbreite());
    spiele.setNamensbreite(breite);
    tage.setNamensbreite(breite);

    if (!hinweis.isEmpty()) {
        auto* notiz = new QLabel(hinweis);
        notiz->setWordWrap(true);
        spalte->addWidget(notiz);
        text << hinweis;
    }

    auto* knoepfe = new QDialogButtonBox;
    QPushButton* zuruecksetzen =
        knoepfe->addButton(QStringLiteral("Zurücksetzen"), QDialogButtonBox::ResetRole);
    QPushButton* schliessen =
        knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    schliessen->setDefault(true);
    schliessen->setFocus();
    connect(zuruecksetzen, &QPushButton::clicked, this, [this] {
        zuruecksetzen_ = true;
        accept();
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(inhalt);
    aussen->addWidget(knoepfe);
    new ScreenFit(this, inhalt);

    setAccessibleDescription(text.join(QLatin1Char('\n')));
}

} // namespace quirlex::ui
