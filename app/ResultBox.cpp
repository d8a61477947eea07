#include "app/ResultBox.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QStyle>

#include "app/LineEditAccessible.h"

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) {
    // Before anything asks for this box's accessible interface.
    InstallLineEditAccessible();
    setReadOnly(true);
    FollowBodyFont();
    WatchWindow();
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

int ResultBox::FittedWidth() const {
    int widest = 0;
    for (const QString& text : m_fitted) widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    // The frame and the line edit's own inner margins, as its size hint counts them.
    const QMargins margins = textMargins() + contentsMargins();
    return widest + margins.left() + margins.right() + 2 * fontMetrics().averageCharWidth() +
           2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

QSize ResultBox::sizeHint() const {
    const QSize base = QLineEdit::sizeHint();
    return {std::max(base.width(), FittedWidth()), base.height()};
}

QSize ResultBox::minimumSizeHint() const {
    const QSize base = QLineEdit::minimumSizeHint();
    return {std::max(base.width(), FittedWidth()), base.height()};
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
    if (event->type() == QEvent::ParentChange) WatchWindow();
}

void ResultBox::FollowBodyFont() {
    if (m_settingFont) return;
    m_settingFont = true;
    // The body text is the desktop's font for this kind of control; the answer is a
    // multiple of it, in the same family and unit, so the desktop's font and scaling
    // still apply. (The application font, not the parent's: on a change of desktop font
    // the parent may not have been updated yet.)
    QFont font = QApplication::font(this);
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * kTypeScale);
    } else {
        font.setPixelSize(static_cast<int>(font.pixelSize() * kTypeScale + 0.5));
    }
    font.setBold(true);
    setFont(font);
    m_settingFont = false;
}
