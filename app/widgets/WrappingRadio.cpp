// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/WrappingRadio.h"

#include <algorithm>

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kFlags = Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

WrappingRadio::WrappingRadio(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QRect WrappingRadio::TextRect(int width) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, 1000);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    return contents;
}

int WrappingRadio::TextHeight(int textWidth) const {
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, textWidth), 100000), kFlags, text()).height();
}

int WrappingRadio::heightForWidth(int width) const {
    const QRect text = TextRect(width);
    // As tall as a plain radio button at least, so that one line looks the same.
    return std::max(QRadioButton::sizeHint().height(), TextHeight(text.width()) + 2 * text.top());
}

QSize WrappingRadio::sizeHint() const {
    // On one line where there is room, as a plain radio button.
    const QSize plain = QRadioButton::sizeHint();
    return {plain.width(), minimumSizeHint().height()};
}

QSize WrappingRadio::minimumSizeHint() const {
    // Narrower, the text wraps: a score of characters a line at least. The height is for
    // the width the button was given: a window's least height is the sum of its
    // controls' least heights, and at their narrowest that would be far too tall.
    const int narrowest =
        std::min(QRadioButton::sizeHint().width(), TextRect(0).left() + 20 * fontMetrics().averageCharWidth() + 1);
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : QRadioButton::sizeHint().width();
    return {narrowest, heightForWidth(width)};
}

void WrappingRadio::resizeEvent(QResizeEvent* event) {
    QRadioButton::resizeEvent(event);
    const int height = minimumSizeHint().height();
    if (height != m_laidOutHeight) {
        m_laidOutHeight = height;
        updateGeometry();
    }
}

void WrappingRadio::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
    const QRect text = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    // The mnemonic underlined as the style underlines a plain button's.
    const int flags = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                          ? kFlags
                          : (kFlags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QRect drawn;
    painter.drawText(text, flags, this->text(), &drawn);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = drawn.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
