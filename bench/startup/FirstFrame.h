// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Ends the process once the control that is drawn last in `window` has painted for the
// first time, so that a timer outside the process measures from its start to the first
// complete frame, and its peak memory is that of a window on screen.
void exitAfterFirstFrame(QWidget& window);
