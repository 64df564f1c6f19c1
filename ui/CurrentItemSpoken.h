// SPDX-FileCopyrightText: 2026 Quirlex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractItemView;

namespace quirlex::ui {

// Whenever `view` takes the focus, a screen reader hears its current row, too. Qt 6.4 tells
// it only that the list has the focus, so a dialog that opens on a chosen row reads the
// list's name and length but never the row, and the first Down then skips it.
void speakCurrentItemOnFocus(QAbstractItemView& view);

} // namespace quirlex::ui
