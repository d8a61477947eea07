// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a low-vision user get from the dialog: the result box's text
// as one whole, Escape and the menu leading back to the answer, no selection noise,
// large type and a visible focus frame. (That a list's chosen row is spoken on arrival
// only the real screen reader can show: without one Qt raises no accessibility events.)

#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QClipboard>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/AboutDlg.h"
#include "app/accessibility/FocusFrame.h"
#include "app/widgets/ResultBox.h"
#include "tests/app/AppTestSupport.h"

namespace {

class AccessibilityTest : public DialogTest {};

}  // namespace

TEST_F(AccessibilityTest, TheResultBoxReportsItsWholeTextAsOneRun) {
    AddModel("USA");
    Open();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(m_dialog->resultEdit());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->textInterface(), nullptr);
    // What Orca needs beside the text: the editable-text interface and states of Qt's own
    // line edit, or it ignores the text change after Enter.
    EXPECT_NE(box->editableTextInterface(), nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_TRUE(box->state().readOnly);
    EXPECT_EQ(box->text(QAccessible::Name), "Result");
    EXPECT_EQ(box->parent()->object(), m_dialog.get());
    for (const QString text : {"1", "20", "100", "Probably a 20", "Sorry, the bill could not be identified."}) {
        m_dialog->resultEdit()->setText(text);
        EXPECT_EQ(box->text(QAccessible::Value), text);
        QAccessibleTextInterface* t = box->textInterface();
        EXPECT_EQ(t->characterCount(), text.size());
        EXPECT_EQ(t->text(0, t->characterCount()), text);
        for (int offset : {0, static_cast<int>(text.size()) - 1, static_cast<int>(text.size())}) {
            int start = -1;
            int end = -1;
            t->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << text.toStdString() << " at " << offset;
            EXPECT_EQ(end, text.size()) << text.toStdString() << " at " << offset;
        }
    }
    // The same interface is handed out each time, and the screen reader's events about
    // the box name it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_dialog->resultEdit()), box);
}

TEST_F(AccessibilityTest, FocusArrivingOnTheBoxSelectsNothing) {
    AddModel("USA");
    Open();
    m_dialog->resultEdit()->setText("20");
    const struct {
        const char* how;
        int key;
        Qt::KeyboardModifiers modifiers;
        QWidget* from;
    } cases[] = {
        {"Tab from Cancel", Qt::Key_Tab, Qt::NoModifier, Button("cancelButton")},
        {"Shift+Tab from the currency list", Qt::Key_Backtab, Qt::ShiftModifier, List("currencyList")},
        {"Escape in the scanner list", Qt::Key_Escape, Qt::NoModifier, List("scannerList")},
    };
    for (const auto& c : cases) {
        c.from->setFocus();
        Press(c.key, c.modifiers);
        ASSERT_EQ(Focused(), m_dialog->resultEdit()) << c.how;
        EXPECT_FALSE(m_dialog->resultEdit()->hasSelectedText()) << c.how;
        EXPECT_TRUE(m_dialog->isVisible()) << c.how;
    }
    // At the start too: the first text is not selected either.
    Open();
    EXPECT_FALSE(m_dialog->resultEdit()->hasSelectedText());
}

TEST_F(AccessibilityTest, TheContextMenuOpensOnItsFirstEntryAndLeadsBackToTheAnswer) {
    AddModel("USA");
    Open();
    m_dialog->resultEdit()->setText("20");
    const struct {
        const char* how;
        QWidget* where;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString first;
    } cases[] = {
        {"Menu key on the result box", m_dialog->resultEdit(), Qt::Key_Menu, Qt::NoModifier, "&Copy"},
        {"Shift+F10 on the currency list", List("currencyList"), Qt::Key_F10, Qt::ShiftModifier, "&About Notaro..."},
    };
    for (const auto& c : cases) {
        c.where->setFocus();
        m_closer.menuChoices = QStringList{QString()};  // no choice: Escape
        Press(c.key, c.modifiers);
        EXPECT_EQ(m_closer.menuActive, c.first) << c.how;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.how;
        EXPECT_TRUE(m_dialog->isVisible()) << c.how;
    }
    // Copy takes the whole answer, with nothing selected, says so and leaves the answer.
    QApplication::clipboard()->clear();
    m_closer.seen.clear();
    m_closer.menuChoices = QStringList{"&Copy"};
    Press(Qt::Key_Menu);
    EXPECT_EQ(QApplication::clipboard()->text(), "20");
    EXPECT_EQ(m_closer.texts(), QStringList{"Copied."});
    EXPECT_EQ(Result(), "20");
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

TEST_F(AccessibilityTest, TheWindowSaysNoCreditAndTheButtonsSayWhatTheyDo) {
    AddModel("USA");
    Open();
    // The screen reader reads a window's loose labels whenever the window comes back;
    // the dialog has none, and no description of its own.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_dialog.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Description), "");
    std::vector<QAccessibleInterface*> pending{window};
    while (!pending.empty()) {
        QAccessibleInterface* node = pending.back();
        pending.pop_back();
        EXPECT_NE(node->role(), QAccessible::StaticText) << node->text(QAccessible::Name).toStdString();
        EXPECT_FALSE(node->text(QAccessible::Name).contains("ORVA"));
        for (int i = 0; i < node->childCount(); ++i) {
            if (QAccessibleInterface* child = node->child(i)) pending.push_back(child);
        }
    }
    EXPECT_EQ(Button("okButton")->accessibleDescription(), "Scan and identify the bill");
    EXPECT_EQ(Button("cancelButton")->accessibleDescription(), "Close Notaro");
    EXPECT_EQ(Button("okButton")->text(), "OK");
    EXPECT_EQ(Button("cancelButton")->text(), "Cancel");
    // The About box, read once: its labels, no description repeating them.
    CAboutDlg about(m_dialog.get());
    EXPECT_EQ(about.accessibleDescription(), "");
    // The version is the project's, the one --version prints.
    ASSERT_NE(about.findChild<QLabel*>("versionLabel"), nullptr);
    EXPECT_EQ(about.findChild<QLabel*>("versionLabel")->text(), "Notaro Version " NOTARO_VERSION);
}

TEST_F(AccessibilityTest, TheAnswerIsLargeAndFollowsTheDesktopFont) {
    AddModel("USA");
    Open();
    const QFont body = QApplication::font(m_dialog->resultEdit());
    const QFont answer = m_dialog->resultEdit()->font();
    ASSERT_GT(body.pointSizeF(), 0);
    EXPECT_GE(answer.pointSizeF(), ResultBox::kTypeScale * body.pointSizeF() - 0.01);
    EXPECT_EQ(answer.family(), body.family());

    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() * 2);
    QApplication::setFont(larger);
    QApplication::processEvents();
    const qreal followed = m_dialog->resultEdit()->font().pointSizeF();
    QApplication::setFont(before);
    QApplication::processEvents();
    EXPECT_GE(followed, ResultBox::kTypeScale * larger.pointSizeF() - 0.01);
    EXPECT_NEAR(m_dialog->resultEdit()->font().pointSizeF(), answer.pointSizeF(), 0.01);
}

TEST_F(AccessibilityTest, AFrameSurroundsWhicheverControlHasTheFocus) {
    AddModel("USA");
    Open();
    Button("saveImageButton")->setEnabled(true);
    const FocusFrame* frame = m_dialog->focusFrame();
    ASSERT_NE(frame, nullptr);
    for (const char* name :
         {"okButton", "cancelButton", "resultEdit", "currencyList", "scannerList", "saveImageButton"}) {
        QWidget* control = m_dialog->findChild<QWidget*>(QLatin1String(name));
        control->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(Focused(), control) << name;
        EXPECT_EQ(frame->Framed(), control) << name;
        EXPECT_TRUE(frame->isVisible()) << name;
        EXPECT_GE(frame->Thickness(), 3);
        const QRect around(control->mapTo(m_dialog.get(), QPoint(0, 0)), control->size());
        EXPECT_EQ(frame->geometry(),
                  around.adjusted(-frame->Thickness(), -frame->Thickness(), frame->Thickness(), frame->Thickness()))
            << name;
        // Only the ring is drawn: the control's own face shows through.
        EXPECT_FALSE(frame->mask().contains(frame->rect().center())) << name;
        EXPECT_TRUE(frame->mask().contains(QPoint(1, 1))) << name;
    }
}

TEST_F(AccessibilityTest, TheHelpNamesWhatTheKeysReallyDo) {
    AddModel("USA");
    Open();
    Press(Qt::Key_F1);
    ASSERT_EQ(m_closer.seen.size(), 1u);
    const QString help = m_closer.seen[0].text;
    for (const char* part : {"press Enter", "Alt+S: the scanner list", "Alt+I", "Escape goes back to the result box",
                             "a menu to copy the answer"}) {
        EXPECT_TRUE(help.contains(part)) << part << " in: " << help.toStdString();
    }
    EXPECT_FALSE(help.contains("again for Save Image"));
    // Orca reads a message box's text only when it is not broken into lines.
    EXPECT_FALSE(help.contains('\n'));
}
