// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in the user's language: its answers, boxes and shortcut letters follow the
// locale of the process, as the program installs the catalogues at its start.

#include <cstdlib>
#include <optional>
#include <string>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"

namespace {

namespace D = TwainDispId;

TEST_F(DialogTest, UnderAGermanLocaleTheAnswersAndBoxesAreGerman) {
    const ProcessLocale german("de_DE.UTF-8");
    const Page bill = BitonalBillPage();
    WriteModelFor(ProgramFolder() + "USA.ezm", bill, 20);
    WriteDoubtfulModelFor(ProgramFolder() + "ONE.ezm", bill, 20);
    const TestTiff billTiff = TiffOf(bill);
    const TestTiff blankTiff = TiffOf(BitonalBillPage(0, 0));
    // Too narrow, and away from the corner: its edges are found and it is too small.
    const TestTiff narrowTiff = TiffOf(BitonalBillPage(480, 232, 80));

    const QString ready = QString::fromUtf8("Eingabetaste drücken, um einen Geldschein zu erkennen.");
    const struct {
        const char* what;
        const char* currency;
        const TestTiff* tiff;  // null: a file that is no TIFF
        QString answer;
        QStringList boxes;
    } cases[] = {
        {"a blank page", "USA", &blankTiff, "Leider wurde der Geldschein nicht erkannt.", {}},
        {"a bill of another size", "USA", &narrowTiff, "Leider war nichts zu erkennen.", {}},
        {"a bill named from one corner", "ONE", &billTiff, "Wahrscheinlich 20", {}},
        {"a bill", "USA", &billTiff, "20", {}},
        {"an unreadable file",
         "USA",
         nullptr,
         "Die erzeugte TIFF-Datei konnte nicht gelesen werden!",
         {"Die erzeugte TIFF-Datei konnte nicht gelesen werden!"}},
    };
    int index = 0;
    for (const auto& c : cases) {
        const QString scan = m_folder.path() + "/scan-" + QString::number(++index) + ".tif";
        if (c.tiff) {
            WriteTiff(scan, *c.tiff);
        } else {
            QFile file(scan);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("This is not an image.\n");
        }
        StoreSetting("Currency", c.currency);
        Open();
        EXPECT_EQ(Result(), ready) << c.what;
        m_closer.seen.clear();
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), c.answer) << c.what;
        EXPECT_EQ(m_closer.texts(), c.boxes) << c.what;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;
    }

    EXPECT_EQ(m_dialog->resultEdit()->accessibleName(), "Ergebnis");
    EXPECT_EQ(List("currencyList")->accessibleName(), QString::fromUtf8("Zu erkennende Währung"));
    m_closer.seen.clear();
    Press(Qt::Key_F1);
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_TRUE(m_closer.seen[0].text.startsWith("Legen Sie den Geldschein")) << m_closer.seen[0].text.toStdString();
}

// Each language's help names the letters that lead to the lists and save the scan; they
// must be the letters its controls carry.
TEST_F(DialogTest, TheShortcutLettersTheHelpNamesAreTheControlsOwn) {
    const struct {
        const char* lang;
        Qt::Key currency, scanner, save;
    } cases[] = {
        {"C", Qt::Key_C, Qt::Key_S, Qt::Key_I},
        {"de_DE.UTF-8", Qt::Key_W, Qt::Key_S, Qt::Key_B},
        {"fr_FR.UTF-8", Qt::Key_D, Qt::Key_S, Qt::Key_I},
        {"es_ES.UTF-8", Qt::Key_M, Qt::Key_S, Qt::Key_I},
    };
    for (const auto& c : cases) {
        const ProcessLocale locale(c.lang);
        AddModel("USA");
        Open();
        m_closer.seen.clear();
        Press(Qt::Key_F1);
        ASSERT_EQ(m_closer.seen.size(), 1u) << c.lang;
        const QString help = m_closer.seen[0].text;
        for (const Qt::Key key : {c.currency, c.scanner, c.save})
            EXPECT_TRUE(help.contains("Alt+" + QKeySequence(key).toString())) << c.lang << ": " << help.toStdString();

        Press(c.currency, Qt::AltModifier);
        EXPECT_EQ(Focused(), List("currencyList")) << c.lang;
        Press(c.scanner, Qt::AltModifier);
        EXPECT_EQ(Focused(), List("scannerList")) << c.lang;
        // With nothing scanned the save button is off, and its letter leads nowhere yet.
        EXPECT_EQ(QKeySequence::mnemonic(Button("saveImageButton")->text()), QKeySequence(Qt::ALT | c.save)) << c.lang;
    }
}

}  // namespace
