// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SolutionsDialog.h"

#include "ui/CurrentItemSpoken.h"
#include "ui/ScreenFit.h"

#include <algorithm>
#include <utility>

#include <QDialogButtonBox>
#include <QFont>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace quirlex::ui {
namespace {

// Rows the list shows at once, and the width of the longest row it is made for: eleven
// pieces such as "(-2,5)" with marks.
constexpr int SichtbareZeilen = 20;
const QString BreitesteZeile =
    QStringLiteral("( (-9,9) + (-9,9) ) * ( (-9,9) - (-9,9) )   (Term des Rätsels, deine Lösung)");

} // namespace

SolutionsModel::SolutionsModel(std::vector<Loesungszeile> zeilen, QObject* parent)
    : QAbstractListModel(parent), zeilen_(std::move(zeilen)) {}

int SolutionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

QVariant SolutionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Loesungszeile& zeile = zeilen_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(zeile.text);
    case Qt::AccessibleTextRole:
        return QString::fromStdString(zeile.vorgelesen);
    case Qt::FontRole:
        if (zeile.raetsel || zeile.spieler) {
            QFont fett;
            fett.setBold(true);
            return fett;
        }
        break;
    default:
        break;
    }
    return {};
}

SolutionsDialog::SolutionsDialog(const QString& titel, std::vector<Loesungszeile> zeilen,
                                 QWidget* parent)
    : QDialog(parent), liste_(new QListView(this)) {
    setWindowTitle(titel);
    // The first marked row: the player's, or else the puzzle's own term.
    const auto spieler = std::find_if(zeilen.begin(), zeilen.end(),
                                      [](const Loesungszeile& z) { return z.spieler; });
    const auto raetsel = std::find_if(zeilen.begin(), zeilen.end(),
                                      [](const Loesungszeile& z) { return z.raetsel; });
    const auto start = spieler != zeilen.end() ? spieler : raetsel;
    const int startZeile = start != zeilen.end() ? static_cast<int>(start - zeilen.begin()) : 0;

    auto* modell = new SolutionsModel(std::move(zeilen), this);
    liste_->setModel(modell);
    liste_->setAccessibleName(titel);
    // Every row is one line of one font: the view then measures one row, not thousands.
    liste_->setUniformItemSizes(true);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QFont fett = liste_->font();
    fett.setBold(true);
    const QFontMetrics mass(fett);
    liste_->setMinimumSize(mass.horizontalAdvance(BreitesteZeile) + 40,
                           mass.height() * SichtbareZeilen);
    if (modell->rowCount() > 0) {
        liste_->setCurrentIndex(modell->index(startZeile));
    }

    // In the dialog from the start: only a button of the dialog becomes its default.
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* schliessen =
        knoepfe->addButton(QStringLiteral("Schließen"), QDialogButtonBox::RejectRole);
    // Return closes the dialog from the list as well: the list leaves the key to it.
    schliessen->setDefault(true);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(liste_);
    spalte->addWidget(knoepfe);
    new ScreenFit(this, liste_);
    speakCurrentItemOnFocus(*liste_);
    liste_->setFocus();
}

// Only a shown list knows its height, and so where the marked row must be to be seen.
void SolutionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    liste_->scrollTo(liste_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

} // namespace quirlex::ui
