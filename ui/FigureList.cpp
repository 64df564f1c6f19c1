// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FigureList.h"

#include "ui/CurrentItemSpoken.h"

#include <algorithm>

#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace quirlex::ui {
namespace {

constexpr int WertRolle = Qt::UserRole;
// Room around a row's text, as a label in a grid has it.
constexpr int Rand = 2;

// The name and the value of a row, the value at the list's column.
class FigureDelegate final : public QStyledItemDelegate {
public:
    FigureDelegate(const int& spalte, QObject* parent)
        : QStyledItemDelegate(parent), spalte_(spalte) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString name = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->save();
        painter->setPen(opt.palette.color(QPalette::WindowText));
        const QRect feld = opt.rect.adjusted(Rand, 0, -Rand, 0);
        painter->drawText(feld, Qt::AlignLeft | Qt::AlignVCenter, name + QLatin1Char(':'));
        painter->drawText(feld.adjusted(spalte_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(WertRolle).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics mass(option.font);
        return {spalte_ + mass.horizontalAdvance(index.data(WertRolle).toString()) + 2 * Rand,
                mass.height() + 2 * Rand};
    }

private:
    // The list's value column, which it sets once its neighbours are measured.
    const int& spalte_;
};

} // namespace

FigureList::FigureList(const QString& titel, QWidget* parent)
    : QListView(parent), modell_(new QStandardItemModel(this)) {
    setModel(modell_);
    setItemDelegate(new FigureDelegate(spalte_, this));
    setAccessibleName(titel);
    setEditTriggers(NoEditTriggers);
    // The focus rectangle shows the row the keys are on; nothing is chosen here.
    setSelectionMode(NoSelection);
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    speakCurrentItemOnFocus(*this);
}

void FigureList::addFigure(const QString& name, const QString& wert, const QString& vorgelesen) {
    auto* zeile = new QStandardItem(name);
    zeile->setData(wert, WertRolle);
    zeile->setData(name + QStringLiteral(": ") + vorgelesen, Qt::AccessibleTextRole);
    zeile->setEditable(false);
    modell_->appendRow(zeile);
    if (!currentIndex().isValid()) {
        setCurrentIndex(modell_->index(0, 0));
    }
    updateGeometry();
}

int FigureList::nameWidth() const {
    int breite = 0;
    for (int z = 0; z < modell_->rowCount(); ++z) {
        breite = std::max(
            breite, fontMetrics().horizontalAdvance(modell_->item(z)->text() + QLatin1Char(':')));
    }
    return breite;
}

void FigureList::setValueColumn(int x) {
    spalte_ = x;
    doItemsLayout();
    updateGeometry();
}

// Every row at once: the list is as tall as its rows, and as wide as the widest.
QSize FigureList::sizeHint() const {
    int breite = 0;
    int hoehe = 0;
    for (int z = 0; z < modell_->rowCount(); ++z) {
        const QSize zeile = sizeHintForIndex(modell_->index(z, 0));
        breite = std::max(breite, zeile.width());
        hoehe += zeile.height();
    }
    return {breite, hoehe};
}

} // namespace quirlex::ui
