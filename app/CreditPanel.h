// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name and maker, drawn beside the buttons. It is drawn rather than a
// label because the screen reader reads a window's loose labels each time the window
// comes back (after every message box); the About box says the same to the ear.

#include <QFrame>
#include <QString>

class CreditPanel : public QFrame {
    Q_OBJECT

public:
    explicit CreditPanel(QWidget* parent = nullptr);

    static QString Credit();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
