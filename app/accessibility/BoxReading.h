// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the screen reader read the result box anew when its text changed with no key the
// reader counts (a search ending, a currency made off the dialog's thread, Escape): the
// focus rests on the window a moment and comes back. One such bounce at a time, and none
// while the reader is still taking the box's last focus arrival or text change: two that
// overlap, or follow each other within a few milliseconds, are both dropped by Orca 43.
// A text that changes while the focus is away makes Orca 43 take the box back as its
// focus, silently, so that the return is "the focus it has already" and is not spoken:
// such a bounce is done once more.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class BoxReading : public QObject {
    Q_OBJECT

public:
    // How long the focus rests on the window before it comes back, by default.
    static constexpr int kAway = 150;
    // After a text change the reader is still busy with: it must have taken the focus on
    // the window before the focus comes back, or it stays silent.
    static constexpr int kAwayAfterChange = 500;
    // After the focus arrived on the box, how long the reader is left to speak it before
    // the focus may leave again.
    static constexpr int kSettle = 600;

    // window: where the focus rests meanwhile; box: the result box, read on arrival.
    BoxReading(QWidget* window, QLineEdit* box);

    // Asks for the box to be read as it will then be: requests while one bounce waits
    // or runs are served by it (the box is read when the focus comes back).
    void Request(int away = kAway);
    // Gives the box the focus for a text a key of the user's brought; a bounce waiting or
    // on its way ends there.
    void FocusBox();
    // No bounce waits or runs.
    bool Idle() const { return m_state == State::Idle; }
    // Bounces done since the start, for checking.
    int Bounces() const { return m_bounces; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Idle, Waiting, Away };
    void Next();
    void Leave();
    void Return();

    QPointer<QWidget> m_window;
    // As a widget: the filter still sees the box's last events while it is taken apart.
    QPointer<QWidget> m_box;
    State m_state = State::Idle;
    int m_away = kAway;
    int m_bounces = 0;
    bool m_again = false;  // the text changed while the focus was away
    QTimer m_timer;
    QElapsedTimer m_sinceArrival;  // since the box last got the focus or a new text
};
