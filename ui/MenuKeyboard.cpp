// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MenuKeyboard.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace quirlex::ui {
namespace {

bool choosable(const QAction* item) {
    return item->isEnabled() && item->isVisible() && !item->isSeparator();
}

// The keys of the bar while it is highlighted by F10 and no submenu is open; an open
// submenu takes the keys itself and hands Left and Right back to the bar. Qt's own
// handling of the arrows on a bar that holds the focus without its keyboard mode is not
// reliable, so this does it with the bar's public operations: highlighting an item with
// a submenu opens that submenu, and then its first item is highlighted, as in a menu
// opened by keyboard, so that Enter chooses it.
class BarKeys final : public QObject {
public:
    BarKeys(QMenuBar* bar, QWidget* home) : QObject(bar), bar_(bar), home_(home) {
        bar->installEventFilter(this);
        // After a choice the keys go back to the board.
        connect(bar, &QMenuBar::triggered, home, [home] { home->setFocus(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A click elsewhere ends the highlight; an opening submenu does not.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            bar_->setActiveAction(nullptr);
            return false;
        }
        if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget() != nullptr) {
            return false;
        }
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            highlightNext(-1);
            return true;
        case Qt::Key_Right:
            highlightNext(1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            reopen();
            return true;
        case Qt::Key_Escape:
            bar_->setActiveAction(nullptr);
            home_->setFocus();
            return true;
        default:
            return false; // Enter and Return choose the item, as Qt does it
        }
    }

private:
    void highlightNext(int direction) {
        const QList<QAction*> items = bar_->actions();
        const qsizetype count = items.size();
        qsizetype i = items.indexOf(bar_->activeAction());
        for (qsizetype n = 0; n < count; ++n) {
            i = (i + direction + count) % count;
            if (choosable(items[i])) {
                highlight(items[i]);
                return;
            }
        }
    }

    // A submenu closed with Escape opens again.
    void reopen() {
        if (QAction* item = bar_->activeAction(); item != nullptr && item->menu() != nullptr) {
            bar_->setActiveAction(nullptr);
            highlight(item);
        }
    }

    void highlight(QAction* item) {
        bar_->setActiveAction(item);
        if (QMenu* submenu = item->menu(); submenu != nullptr && submenu->isVisible()) {
            const QList<QAction*> entries = submenu->actions();
            if (const auto first = std::find_if(entries.begin(), entries.end(), choosable);
                first != entries.end()) {
                submenu->setActiveAction(*first);
            }
        }
    }

    QMenuBar* bar_;
    QWidget* home_;
};

} // namespace

void bindMenuKey(QMainWindow& window, QWidget* home) {
    QMenuBar* bar = window.menuBar();
    new BarKeys(bar, home);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (bar->actions().isEmpty()) {
            return;
        }
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(bar->actions().first());
    });
}

} // namespace quirlex::ui
