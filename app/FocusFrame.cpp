#include "app/FocusFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

int FocusFrame::Thickness() const {
    // Three pixels at 96 dpi, more on a scaled or high-resolution desktop.
    return std::max(3, fontMetrics().height() / 5);
}

void FocusFrame::Follow(QWidget* focused) {
    if (m_target) m_target->removeEventFilter(this);
    m_target = focused && parentWidget() && parentWidget()->isAncestorOf(focused) ? focused : nullptr;
    if (!m_target) {
        hide();
        return;
    }
    m_target->installEventFilter(this);
    Place();
    show();
    raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show: Place(); break;
        case QEvent::Hide: hide(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::Place() {
    if (!m_target || !parentWidget()) return;
    const int t = Thickness();
    const QRect inner(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size());
    const QRect outer = inner.adjusted(-t, -t, t, t);
    setGeometry(outer);
    // Only the ring is the frame's; the control stays visible and clickable inside it.
    const QRect ringOuter(QPoint(0, 0), outer.size());
    setMask(QRegion(ringOuter).subtracted(QRegion(ringOuter.adjusted(t, t, -t, -t))));
    update();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The highlight colour is the theme's strongest mark: blue on a light theme, and
    // what a dark or high-contrast theme chooses to stand out against its background.
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}
