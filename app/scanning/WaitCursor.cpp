// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scanning/WaitCursor.h"

#include <QApplication>
#include <QCursor>

void WaitCursor::show() {
    // Qt stacks override cursors, so a second one set here would need a second restore to undo.
    if (m_shown) return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_shown = true;
}

void WaitCursor::restore() {
    if (!m_shown) return;
    QApplication::restoreOverrideCursor();
    m_shown = false;
}
