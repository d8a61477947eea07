// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/ResultBox.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTimer>

#include "app/accessibility/LineEditAccessible.h"

namespace {

// The gaps Qt's line edit keeps between its contents rectangle and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// How much of its screen's width the box asks for at first: Qt opens no window wider
// than two thirds of its screen anyway. A text too tall for the screen at that width
// widens the box further (WidthForRoom).
constexpr double kScreenShare = 2.0 / 3.0;

}  // namespace

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    // Before anything asks for this box's accessible interface.
    InstallLineEditAccessible();
    setReadOnly(true);
    // As tall as its wrapped text, and no taller: room left over goes to the rest.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FollowBodyFont();
    WatchWindow();
    connect(this, &QLineEdit::textChanged, this, [this] { FollowHeight(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { update(); });
}

void ResultBox::WatchWindow() {
    // A widget with a font of its own is not always told of a new desktop font; its
    // window is.
    if (m_window) m_window->removeEventFilter(this);
    m_window = window();
    if (m_window && m_window != this) m_window->installEventFilter(this);
}

bool ResultBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::ApplicationFontChange) FollowBodyFont();
    return QLineEdit::eventFilter(watched, event);
}

void ResultBox::FitWidthTo(const QStringList& texts) {
    m_fitted = texts;
    updateGeometry();
}

QRect ResultBox::TextRectIn(const QSize& box) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    panel.rect = QRect(QPoint(0, 0), box).marginsRemoved(contentsMargins());
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

QRect ResultBox::TextRect() const { return TextRectIn(size()); }

int ResultBox::LayOut(QTextLayout& layout, int textWidth, const QFont& type) const {
    QTextOption option(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setTextDirection(layoutDirection());
    // A word longer than the line (a path in a message) is broken rather than cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(type);
    layout.setCacheEnabled(true);
    const QFontMetrics metrics(type);
    const int leading = metrics.leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, textWidth));
        if (y > 0) y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // An empty box keeps the height of one line.
    return std::max(metrics.height(), static_cast<int>(std::ceil(y)));
}

int ResultBox::HeightAt(int boxWidth, const QFont& type) const {
    const QSize probe(boxWidth, 1000);
    const QRect text = TextRectIn(probe);
    QTextLayout layout(this->text());
    return LayOut(layout, text.width(), type) + probe.height() - text.height();
}

int ResultBox::FittedWidth() const {
    int widest = 0;
    for (const QString& text : m_fitted) widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    const QSize probe(1000, 100);
    // A little room to spare, as a line edit's own hint keeps.
    return widest + probe.width() - TextRectIn(probe).width() + 2 * fontMetrics().averageCharWidth();
}

int ResultBox::PreferredWidth() const {
    int width = std::max(QLineEdit::sizeHint().width(), FittedWidth());
    if (const QScreen* where = screen()) {
        width = std::min(width, static_cast<int>(where->availableGeometry().width() * kScreenShare));
    }
    return width;
}

QSize ResultBox::sizeHint() const {
    // Once placed, the box is as tall as its text needs at the width it was given.
    const int width = testAttribute(Qt::WA_Resized) ? this->width() : PreferredWidth();
    return {PreferredWidth(), HeightAt(width, font())};
}

QSize ResultBox::minimumSizeHint() const {
    // Narrower, the box wraps onto more lines: a dozen large characters at least.
    const QSize probe(1000, 100);
    const int narrowest = 12 * fontMetrics().averageCharWidth() + probe.width() - TextRectIn(probe).width();
    return {std::max(std::min(narrowest, PreferredWidth()), m_widthForRoom), sizeHint().height()};
}

int ResultBox::Room() const {
    if (!m_window || m_window == this || !m_window->isVisible() || !screen()) return 0;
    // What the rest of the window needs: its layout's least height less the box's, both
    // as the layout last took them. (Its present height may hold room left over.)
    int others = m_window->height() - height();
    if (QLayout* layout = m_window->layout(); layout && layout->indexOf(this) >= 0) {
        others = layout->minimumSize().height() - layout->itemAt(layout->indexOf(this))->minimumSize().height();
    }
    const int frame = m_window->frameGeometry().height() - m_window->height();
    return std::max(1, screen()->availableGeometry().height() - frame - others);
}

int ResultBox::WidthForRoom(int room, const QFont& type) const {
    // Wrapped at its width, a long text can make the window taller than the screen; then
    // the box widens, as far as the screen lets the window go, until its window fits.
    if (HeightAt(width(), type) <= room) return 0;
    int narrow = width();
    int wide = width() + std::max(0, screen()->availableGeometry().width() - m_window->frameGeometry().width());
    if (HeightAt(wide, type) > room) return wide;
    // The height only falls as the box widens: the narrowest width that fits.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (HeightAt(middle, type) <= room ? wide : narrow) = middle;
    }
    return wide;
}

void ResultBox::FitRoom() {
    const int room = Room();
    double scale = kTypeScale;
    int widthForRoom = 0;
    if (room > 0) {
        // Wider first, smaller only when the screen is as wide as it goes.
        for (;; scale -= kTypeStep) {
            const QFont type = TypeAt(scale);
            widthForRoom = WidthForRoom(room, type);
            if (scale - kTypeStep < kSmallestTypeScale - 0.001) break;
            if (HeightAt(std::max(width(), widthForRoom), type) <= room) break;
        }
    }
    m_widthForRoom = std::max(m_widthForRoom, widthForRoom);
    SetType(scale);
}

void ResultBox::FollowHeight() {
    if (m_settingFont) return;
    const int widthBefore = m_widthForRoom;
    FitRoom();
    const int height = sizeHint().height();
    if (height != m_laidOutHeight || m_widthForRoom != widthBefore) {
        m_laidOutHeight = height;
        updateGeometry();
        // A window only grows by itself; once its layout has taken the new size, one left
        // taller than the screen is brought back to the height its contents need.
        QTimer::singleShot(0, this, [this] { FitWindowHeight(); });
    }
    update();
}

void ResultBox::FitWindowHeight() {
    if (!m_window || m_window == this || !m_window->isVisible() || !screen()) return;
    if (m_window->layout()) m_window->layout()->activate();
    if (m_window->frameGeometry().height() <= screen()->availableGeometry().height()) return;
    m_window->resize(m_window->width(), m_window->minimumHeight());
}

void ResultBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FollowHeight();
}

void ResultBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect area = TextRect();
    QTextLayout layout(text());
    LayOut(layout, area.width(), font());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        QTextLayout::FormatRange selected;
        selected.start = selectionStart();
        selected.length = selectionLength();
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections << selected;
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setClipRect(area);
    layout.draw(&painter, area.topLeft(), selections);
}

void ResultBox::focusInEvent(QFocusEvent* event) {
    // A line edit selects its whole text when Tab or a mnemonic brings the focus; the
    // screen reader then says "selected" and reads the answer twice. Taken as any other
    // focus change, nothing is selected and the caret stays where it was.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void ResultBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationFontChange) FollowBodyFont();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FollowHeight();
    if (event->type() == QEvent::ParentChange) WatchWindow();
}

QFont ResultBox::TypeAt(double scale) const {
    // The body text is the desktop's font for this kind of control; the answer is a
    // multiple of it, in the same family and unit, so the desktop's font and scaling
    // still apply. (The application font, not the parent's: on a change of desktop font
    // the parent may not have been updated yet.)
    QFont type = QApplication::font(this);
    if (type.pointSizeF() > 0) {
        type.setPointSizeF(type.pointSizeF() * scale);
    } else {
        type.setPixelSize(static_cast<int>(type.pixelSize() * scale + 0.5));
    }
    type.setBold(true);
    return type;
}

void ResultBox::SetType(double scale) {
    const QFont type = TypeAt(scale);
    m_typeScale = scale;
    if (type == font() && testAttribute(Qt::WA_SetFont)) return;
    m_settingFont = true;
    setFont(type);
    m_settingFont = false;
}

void ResultBox::FollowBodyFont() {
    if (m_settingFont) return;
    SetType(m_typeScale);
    FollowHeight();
}
