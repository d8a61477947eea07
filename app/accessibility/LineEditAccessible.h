// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen reader sees of every line edit of the program: Qt's own line-edit
// interface with one answer mended. See LineEditAccessible.cpp for why.

// Installs, once per process, the factory that gives every QLineEdit (the result box,
// the teaching form's fields) its interface. Call before the first line edit is made.
void InstallLineEditAccessible();
