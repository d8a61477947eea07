// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/LongMessage.h"

#include <QMessageBox>
#include <QScreen>

// Widens a message box of over 300 characters, giving its labels a least width: 1360 pixels where
// 1920 are available.
void FitLongMessage(QMessageBox& box) {
    constexpr int kLongText = 300;
    if (box.text().size() <= kLongText) return;
    const QScreen* screen = box.screen();
    if (!screen) return;
    box.setStyleSheet(
        QStringLiteral("QLabel { min-width: %1px; }").arg(screen->availableGeometry().width() * 3 / 4 - 80));
}
