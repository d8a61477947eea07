// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CreditPanel.h"

#include <QPainter>

#include "app/base/DialogText.h"

CreditPanel::CreditPanel(QWidget* parent) : QFrame(parent) {}

QString CreditPanel::Credit() { return DialogText::Credit(); }

namespace {

// On one line, in the row of buttons: at a large scaling every line of the window's
// height is needed for the answer.
QString OneLine(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

}  // namespace

QSize CreditPanel::sizeHint() const {
    const QRect text = fontMetrics().boundingRect(QRect(), Qt::AlignCenter, OneLine(Credit()));
    const int across = 2 * (frameWidth() + fontMetrics().height() / 2);
    const int down = 2 * (frameWidth() + fontMetrics().height() / 4);
    return text.size() + QSize(across, down);
}

void CreditPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, OneLine(Credit()));
}
