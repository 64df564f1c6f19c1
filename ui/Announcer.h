// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace quirlex::ui {

// Says a text through the screen reader once, without moving the focus. Qt 6.8 has an
// event for it. Before that, a name change is no use: Qt 6.4 sends it to AT-SPI without
// the new name, and Orca drops it. What Orca does speak is a notification appearing in a
// status bar, and it speaks it without a role name; so this is an invisible status bar
// holding one notification, which appears anew with each text.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

private:
    QWidget* meldung_;
};

} // namespace quirlex::ui
