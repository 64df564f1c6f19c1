// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleControl.h"

#include <QAccessibleWidget>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace quirlex::ui {
namespace {

// The state is kept in dynamic properties of the widget, so it can be set before an accessible
// interface exists and the interface needs no fields of its own.
constexpr const char* RoleProperty = "quirlexAccessibleRole";
constexpr const char* ValueProperty = "quirlexAccessibleValue";
constexpr const char* FocusProperty = "quirlexAccessibleFocus";
constexpr const char* FocusableProperty = "quirlexAccessibleFocusable";

class AccessibleControl final : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role) {}

    // Only the value comes from the property; name, description and the rest stay with Qt's own
    // implementation.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return widget()->property(ValueProperty).toString();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Replaces what Qt derives from the keyboard focus. A property that was never set reads as
        // false, which is why a status widget is not focusable.
        state.focusable = widget()->property(FocusableProperty).toBool();
        state.focused = widget()->property(FocusProperty).toBool();
        return state;
    }
};

// Qt calls this for objects of all kinds. Null means that the object is not ours, and Qt goes on
// to its other ways of making an interface.
QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    const QVariant role = widget->property(RoleProperty);
    return role.isValid()
               ? new AccessibleControl(widget, static_cast<QAccessible::Role>(role.toInt()))
               : nullptr;
}

} // namespace

void makeAccessibleControl(QWidget* control, QAccessible::Role role) {
    control->setProperty(RoleProperty, static_cast<int>(role));
    control->setProperty(FocusableProperty, true);
}

void makeAccessibleStatus(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void setAccessibleValue(QWidget* control, const QString& value) {
    // An unset value reads as an empty string, so setting an empty one first announces nothing.
    if (control->property(ValueProperty).toString() == value) {
        return;
    }
    // Stored before the event is sent, because a listener may ask for the value while handling it.
    control->setProperty(ValueProperty, value);
    QAccessibleValueChangeEvent event(control, value);
    QAccessible::updateAccessibility(&event);
}

void setAccessibleFocus(QWidget* control, bool focused) {
    if (control->property(FocusProperty).toBool() == focused) {
        return;
    }
    control->setProperty(FocusProperty, focused);
    QAccessible::State changed;
    // Marks which state has changed, not its new value: it is true for losing the focus too, and
    // the listener reads the new value from state().
    changed.focused = true;
    QAccessibleStateChangeEvent stateEvent(control, changed);
    QAccessible::updateAccessibility(&stateEvent);
    if (focused) {
        repeatAccessibleFocus(control);
    }
}

void repeatAccessibleFocus(QWidget* control) {
    QAccessibleEvent focusEvent(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focusEvent);
}

void installAccessibleControls() {
    QAccessible::installFactory(controlFactory);
}

} // namespace quirlex::ui
