// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thick frame around whichever control of the window has the keyboard focus, for
// users who cannot make out the style's own thin focus marks.

#include <QPointer>
#include <QWidget>

class FocusFrame : public QWidget {
    Q_OBJECT

public:
    // Frames the focused control among window's descendants; window owns the frame.
    explicit FocusFrame(QWidget* window);

    // From now on every dialog of the program (forms, message boxes, About) gets a frame
    // of its own when it first shows, unless it has one. Once per process is enough.
    static void FrameEveryDialog();
    // The frame a window was given, or null.
    static FocusFrame* Of(const QWidget* window);

    // The frame's width in pixels at this scale (also the gap it keeps to the control).
    int Thickness() const;
    // The colour it is drawn in.
    QColor Colour() const;
    // The control framed now, or null.
    QWidget* Framed() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QPointer<QWidget> m_target;
};
