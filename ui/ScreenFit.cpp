// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScreenFit.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace quirlex::ui {
namespace {

// A scroll area whose wish is its whole content: Qt's own wishes for at most a few dozen
// lines, whatever room there is.
class WholeScrollArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override {
        const int rahmen = 2 * frameWidth();
        return widget()->sizeHint() + QSize(rahmen, rahmen);
    }
};

// Title bar and borders, where no frame has been seen yet.
constexpr QSize RahmenSchaetzung(16, 64);

} // namespace

ScreenFit::ScreenFit(QWidget* dialog, QWidget* content) : QObject(dialog), dialog_(dialog) {
    if (qobject_cast<QAbstractScrollArea*>(content) != nullptr) {
        content_ = content;
    } else {
        auto* rolle = new WholeScrollArea;
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setWidgetResizable(true);
        rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The keys go to what it shows, which it scrolls into sight when Tab reaches it.
        rolle->setFocusPolicy(Qt::NoFocus);
        delete dialog->layout()->replaceWidget(content, rolle);
        rolle->setWidget(content);
        content_ = rolle;
    }
    dialog->installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dialog_ && event->type() == QEvent::Show) {
        fit();
    }
    return false;
}

// Before the dialog is mapped: Qt sends the show event first.
void ScreenFit::fit() {
    const QSize platz = screenRoom(*dialog_);
    // The content may keep a smallest size of its own, as a list of some rows does; what
    // lies around it is what the dialog needs besides.
    const QSize drumherum =
        dialog_->sizeHint() - content_->sizeHint().expandedTo(content_->minimumSize());
    content_->setMinimumSize(content_->minimumSize().boundedTo(platz - drumherum));
    // The dialog's own smallest size follows at once, before it is resized below.
    dialog_->layout()->activate();
    // A size given before, by the dialog or by the player, is kept where there is room.
    QSize gross = dialog_->testAttribute(Qt::WA_Resized) ? dialog_->size() : dialog_->sizeHint();
    gross = gross.expandedTo(dialog_->minimumSizeHint());
    if (gross.height() > platz.height()) {
        // The scroll bar beside the content takes width of its own.
        gross.rwidth() += dialog_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    dialog_->resize(gross.boundedTo(platz));
}

QSize screenRoom(const QWidget& window) {
    const QWidget* eltern =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    QSize rahmen = RahmenSchaetzung;
    if (eltern != nullptr && eltern->isVisible() && eltern->frameGeometry() != eltern->geometry()) {
        rahmen = eltern->frameGeometry().size() - eltern->size();
    }
    const QScreen* schirm = eltern != nullptr ? eltern->screen() : window.screen();
    return schirm->availableGeometry().size() - rahmen;
}

} // namespace quirlex::ui
