#include "app/ResultBox.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

#include "app/ResultBoxAccessible.h"

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent)
{
    // Before anything asks for this box's accessible interface.
    InstallResultBoxAccessible();
    setReadOnly(true);
    FollowBodyFont();
    // A widget with a font of its own is not told of a new desktop font.
    connect(qApp, &QGuiApplication::fontChanged, this, [this] { FollowBodyFont(); });
}

void ResultBox::focusInEvent(QFocusEvent* event)
{
    // A line edit selects its whole text when Tab or a mnemonic brings the focus; the
    // screen reader then says "selected" and reads the answer twice. Taken as any other
    // focus change, nothing is selected and the caret stays where it was.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void ResultBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ApplicationFontChange) FollowBodyFont();
}

void ResultBox::FollowBodyFont()
{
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
