// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardArea.h"

#include <algorithm>

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace quirlex::ui {

BoardArea::BoardArea(QWidget* board, QMenuBar* bar, QWidget* parent)
    : QWidget(parent), board_(board), bar_(bar) {
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins({});
    raster->addWidget(board, 0, 0, Qt::AlignCenter);
    bar->installEventFilter(this);
    fitMenuBar();
}

bool BoardArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        if (watched == bar_) {
            fitMenuBar();
        }
        break;
    default:
        break;
    }
    return false;
}

void BoardArea::fitMenuBar() {
    setMinimumWidth(std::max(board_->width(), fullMenuBarWidth(*bar_)));
}

// The sum that QMenuBar forms when it lays out its items: the panel's frame and margin on
// both sides, and every item as the style sizes its text, with the spacing before each and
// after the last.
int fullMenuBarWidth(const QMenuBar& bar) {
    const QStyle* stil = bar.style();
    const int abstand = stil->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, &bar);
    const int rand = stil->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, &bar) +
                     stil->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, &bar);
    int breite = 2 * rand + abstand;
    for (const QAction* action : bar.actions()) {
        if (!action->isVisible() || action->isSeparator()) {
            continue;
        }
        QStyleOptionMenuItem option;
        option.initFrom(&bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, action->text());
        breite +=
            stil->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, &bar).width() + abstand;
    }
    return breite;
}

} // namespace quirlex::ui
