// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching everything with the keyboard, and the names a screen reader gives things.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/app/AppTestSupport.h"

// Drives the open dialog through simulated keys and checks what a keyboard or screen reader user
// relies on: accessible names, mnemonics, tab order, and what Escape, Enter, F1 and the context
// menu do. A model is added before Open, so that a currency is there to select; keys then go out
// through Press, and the outcome is read from Focused, the dialog's state or the boxes recorded in
// m_closer. Scanner behaviour comes from m_control, whose answers are set, and whose events are
// fired, by the test itself.
TEST_F(DialogTest, EveryControlHasAnAccessibleName) {
    AddModel("USA");
    Open();
    // clang-format off
    const struct {
        QWidget* widget;
        const char* name;
    } cases[] = {
        {m_dialog->resultEdit(), "Result"},
        {List("currencyList"), "Currency to be Recognized"},
        {List("scannerList"), "Scanner Source"},
        {Button("okButton"), "OK"},
        {Button("cancelButton"), "Cancel"},
        {Button("saveImageButton"), "Save Image"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(c.widget->accessibleName(), c.name);
    EXPECT_TRUE(m_dialog->resultEdit()->isReadOnly());
    EXPECT_TRUE(Button("okButton")->isDefault());
}

TEST_F(DialogTest, MnemonicsMoveTheFocusToTheLists) {
    AddModel("USA");
    Open();
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Focused(), List("currencyList"));
    Press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Focused(), List("scannerList"));
}

TEST_F(DialogTest, TabOrderFollowsTheDialogLayout) {
    AddModel("USA");
    Open();
    // Tab passes over a disabled widget, and this button is disabled until there is a scan, so it
    // is enabled by hand to take its place in the order.
    Button("saveImageButton")->setEnabled(true);
    Button("okButton")->setFocus();
    QStringList order;
    // The name is noted before each Tab, so six rounds list six stops and the sixth Tab must wrap
    // round to the OK button.
    for (int i = 0; i < 6; ++i) {
        order << Focused()->objectName();
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList(
                         {"okButton", "cancelButton", "resultEdit", "currencyList", "scannerList", "saveImageButton"}));
    EXPECT_EQ(Focused()->objectName(), "okButton");
}

TEST_F(DialogTest, EscapeAndTheCloseBoxEndTheDialog) {
    // Each way out ends the dialog, so each gets a newly opened one.
    for (bool escape : {true, false}) {
        AddModel("USA");
        Open();
        if (escape) {
            Press(Qt::Key_Escape);
        } else {
            m_dialog->close();
        }
        EXPECT_FALSE(m_dialog->isVisible()) << (escape ? "Escape" : "close box");
        EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    }
}

TEST_F(DialogTest, EnterScansAndNeverClosesTheDialog) {
    AddModel("USA");
    Open();
    // With a scanner that is not ready, each Enter leaves one message box, which shows that both
    // the main and the keypad key started a scan.
    m_control->answers[TwainDispId::Ready] = Variant::Bool(false);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_closer.texts(), QStringList({"The scanner is not ready.", "The scanner is not ready."}));
}

TEST_F(DialogTest, MessageBoxesCarryTheProgramsNameAndTakeEscape) {
    AddModel("USA");
    Open();
    m_closer.key = Qt::Key_Escape;
    m_control->Fire(TwainDispId::ScanFailedEvent);
    // Focus can only be judged once the box has gone and the dialog is the active window again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_EQ(m_closer.seen[0].title, "Notaro");
    EXPECT_EQ(m_closer.seen[0].text, "Sorry, the scan failed.");
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

TEST_F(DialogTest, F1ShowsHowToUseTheProgram) {
    AddModel("USA");
    Open();
    Press(Qt::Key_F1);
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_TRUE(m_closer.seen[0].text.contains("press Enter")) << m_closer.seen[0].text.toStdString();
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

TEST_F(DialogTest, TheContextMenuOpensTheAboutBox) {
    AddModel("USA");
    Open();
    const struct {
        const char* how;
        QWidget* where;
        int key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Menu key on the result box", m_dialog->resultEdit(), Qt::Key_Menu, Qt::NoModifier},
        {"Shift+F10 on the result box", m_dialog->resultEdit(), Qt::Key_F10, Qt::ShiftModifier},
        {"Shift+F10 on the currency list", List("currencyList"), Qt::Key_F10, Qt::ShiftModifier},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the count of one below covers this case's box alone.
        m_closer.seen.clear();
        m_closer.menuChoices = QStringList{"&About Notaro..."};
        c.where->setFocus();
        Press(c.key, c.modifiers);
        EXPECT_TRUE(m_closer.menuEntries.contains("&About Notaro...")) << c.how;
        ASSERT_EQ(m_closer.seen.size(), 1u) << c.how;
        EXPECT_EQ(m_closer.seen[0].title, "About Notaro") << c.how;
        EXPECT_TRUE(m_dialog->isVisible()) << c.how;
    }
}
