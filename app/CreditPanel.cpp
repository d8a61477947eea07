#include "app/CreditPanel.h"

#include <QPainter>

#include "app/DialogText.h"

CreditPanel::CreditPanel(QWidget* parent) : QFrame(parent) {}

QString CreditPanel::Credit() { return DialogText::Credit(); }

QSize CreditPanel::sizeHint() const {
    const QRect text = fontMetrics().boundingRect(QRect(), Qt::AlignCenter, Credit());
    const int margin = 2 * (frameWidth() + fontMetrics().height() / 2);
    return text.size() + QSize(margin, margin);
}

void CreditPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, Credit());
}
