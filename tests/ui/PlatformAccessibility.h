// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quirlex::test {

// With no screen reader running the platform keeps accessibility off, and Qt then drops
// every event; Qt has no public switch, so the platform's own is used. Needs Qt6::GuiPrivate.
inline void switchOnAccessibility() {
    QPlatformAccessibility* plattform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(plattform, nullptr);
    plattform->setActive(true);
    ASSERT_TRUE(QAccessible::isActive());
}

} // namespace quirlex::test
