#include "ui/MenuKeyboard.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

namespace quirlex::ui {
namespace {

// Hands the keys back once the bar has nothing highlighted any more: after an item was
// chosen, after Escape, or when the bar lost the focus to a click elsewhere.
class BackHome final : public QObject {
public:
    BackHome(QMenuBar* bar, QWidget* home) : QObject(bar), bar_(bar), home_(home) {
        bar->installEventFilter(this);
        connect(bar, &QMenuBar::triggered, home, [home] { home->setFocus(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            bar_->setActiveAction(nullptr);
            home_->setFocus();
            return true;
        }
        if (event->type() == QEvent::FocusOut) {
            bar_->setActiveAction(nullptr);
        }
        return false;
    }

private:
    QMenuBar* bar_;
    QWidget* home_;
};

} // namespace

void bindMenuKey(QMainWindow& window, QWidget* home) {
    QMenuBar* bar = window.menuBar();
    new BackHome(bar, home);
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
