// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes whose text is long (the help): wide enough to stay on a small or scaled
// screen, since a message box wraps its text narrowly and grows downwards instead.

class QMessageBox;

void FitLongMessage(QMessageBox& box);
