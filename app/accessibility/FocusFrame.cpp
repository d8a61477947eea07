// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/FocusFrame.h"

#include <mutex>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>

FocusFrame::FocusFrame(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
    // A window framed late may have the focus already.
    Follow(QApplication::focusWidget());
}

namespace {

// Gives each dialog its frame as it first shows: message boxes and forms are made in
// many places, and none of them should be left with only the thin marks.
class DialogWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && !FocusFrame::Of(dialog)) new FocusFrame(dialog);
        }
        return false;
    }
};

}  // namespace

void FocusFrame::FrameEveryDialog() {
    static std::once_flag installed;
    std::call_once(installed, [] { qApp->installEventFilter(new DialogWatcher(qApp)); });
}

FocusFrame* FocusFrame::Of(const QWidget* window) {
    return window->findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

int FocusFrame::Thickness() const {
    // Three pixels at 96 dpi, more on a scaled or high-resolution desktop.
    return std::max(3, fontMetrics().height() / 5);
}

QColor FocusFrame::Colour() const {
    // The window text colour is what the theme makes stand out most against its windows
    // (black on a light theme, white on a dark or high-contrast one), and it is not the
    // selection's colour: around a list, the frame and the chosen row inside it differ.
    return palette().color(QPalette::Active, QPalette::WindowText);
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
    painter.fillRect(rect(), Colour());
}
