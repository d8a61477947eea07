// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/BoxReading.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QWidget>

BoxReading::BoxReading(QWidget* window, QLineEdit* box) : QObject(window), m_window(window), m_box(box) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_state == State::Away ? Return() : Next(); });
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] {
        m_sinceArrival.start();
        if (m_state == State::Away) m_again = true;
    });
}

bool BoxReading::eventFilter(QObject* watched, QEvent* event) {
    // Every arrival counts, whoever brought the focus: a box closing, Tab, a bounce.
    if (watched == m_box && event->type() == QEvent::FocusIn) m_sinceArrival.start();
    return QObject::eventFilter(watched, event);
}

void BoxReading::Request(int away) {
    if (m_state == State::Away) return;  // the coming arrival reads the newest text
    m_away = m_state == State::Waiting ? std::max(m_away, away) : away;
    m_state = State::Waiting;
    Next();
}

void BoxReading::Next() {
    if (m_state != State::Waiting) return;
    // The reader is left to finish with the last arrival first.
    if (m_sinceArrival.isValid() && m_sinceArrival.elapsed() < kSettle) {
        m_timer.start(static_cast<int>(kSettle - m_sinceArrival.elapsed()));
        return;
    }
    Leave();
}

void BoxReading::Leave() {
    if (!m_box || !m_window || !m_box->hasFocus() || !m_window->isActiveWindow()) {
        // Elsewhere (a list, a box over the window) the focus comes back to the box by the
        // user's own way, and the reader reads it then.
        m_state = State::Idle;
        return;
    }
    m_state = State::Away;
    ++m_bounces;
    m_window->setFocus(Qt::OtherFocusReason);
    m_timer.start(m_away);
}

void BoxReading::Return() {
    m_state = State::Idle;
    if (!m_box || !m_window) return;
    // Unless the user went elsewhere meanwhile.
    QWidget* focused = m_window->focusWidget();
    if (focused != m_window && focused) {
        m_again = false;
        return;
    }
    m_box->setFocus(Qt::OtherFocusReason);
    if (std::exchange(m_again, false)) Request(m_away);
}

void BoxReading::FocusBox() {
    if (!m_box) return;
    // A key of the user's brought the new text: the reader speaks it for that key, or on
    // this arrival; a bounce waiting or on its way would only repeat it.
    m_timer.stop();
    m_state = State::Idle;
    m_again = false;
    m_box->setFocus(Qt::OtherFocusReason);
}
