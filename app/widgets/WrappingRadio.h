// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio button whose text wraps onto more lines when the window is narrow, as a label's
// does; a plain radio button keeps its text on one line and widens its window instead.
// To the screen reader and the keyboard it is a plain radio button.

#include <QRadioButton>

class WrappingRadio : public QRadioButton {
    Q_OBJECT

public:
    explicit WrappingRadio(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The room beside the indicator, for a button of that width.
    QRect TextRect(int width) const;
    int TextHeight(int textWidth) const;

    int m_laidOutHeight = -1;
};
