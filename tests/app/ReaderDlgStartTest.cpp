// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the dialog: the currency list, the remembered choices and the scanner list.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"
#include "scanner/dispatch/TwainInterface.h"

namespace {

using Call = DispatchCall;
namespace D = TwainDispId;

// The SourceIndex and PixelType the first scan writes tell which row and which models
// the dialog uses.
Variant Written(const FakeScannerControl& control, DispId dispid) {
    // The calls are searched from the oldest on, so the first Set of dispid wins and Invoke calls
    // are passed over. A test that wants the value of a later scan clears control.calls before it.
    for (const Call& call : control.calls) {
        if (call.kind == Call::Set && call.dispid == dispid) return call.value;
    }
    return Variant();
}

}  // namespace

TEST_F(DialogTest, FirstStartRemembersUsaAndTheFirstSource) {
    // EUR takes row zero, so a selected USA comes from the default currency and not from falling
    // back to the first row.
    AddModel("EUR");
    AddModel("USA");
    Open();
    EXPECT_EQ(Result(), "Press enter to identify a bill.");
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
    EXPECT_FALSE(Button("saveImageButton")->isEnabled());
    ASSERT_EQ(List("currencyList")->count(), 2);
    EXPECT_EQ(List("currencyList")->item(0)->text(), "EUR");
    EXPECT_EQ(Selected("currencyList"), "USA");
    // Opening alone stores both defaults; no Enter has been pressed yet.
    EXPECT_EQ(StoredSetting("Currency"), "USA");
    EXPECT_EQ(Selected("scannerList"), "Flatbed One");
    EXPECT_EQ(StoredSetting("ScanSource"), "Flatbed One");
    EXPECT_TRUE(m_closer.seen.empty());
}

TEST_F(DialogTest, OnlyExactModelFileNamesAreCurrencies) {
    AddModel("USA");
    // A dot inside the name must survive: only the .ezm at the end is taken off.
    AddModel("a.b");
    // Both files get a model header, so it can only be their names that keep them out: one suffix
    // is in upper case, the other has .bak after it.
    WriteModelHeader(ProgramFolder() + "CAD.EZM", 232, false);
    WriteModelHeader(ProgramFolder() + "GBP.ezm.bak", 232, false);
    Open();
    QStringList rows;
    for (int i = 0; i < List("currencyList")->count(); ++i) rows << List("currencyList")->item(i)->text();
    EXPECT_EQ(rows, QStringList({"a.b", "USA"}));
}

TEST_F(DialogTest, TheUsersOwnCurrencyOverridesTheProgramFoldersAndIsListedOnce) {
    // The test main points XDG_DATA_HOME at a private folder; this test alone fills it.
    struct UserFolder {
        // The path is set before the constructor makes the folder, and the destructor removes it
        // even when an assertion ends the test early, so no other test lists these currencies.
        QString path = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/notaro/currencies/");
        UserFolder() { QDir().mkpath(path); }
        ~UserFolder() { QDir(path).removeRecursively(); }
    } user;
    // The user's EUR has colour models and the program folder's has not, so the pixel type of the
    // scan tells which of the two files was loaded.
    WriteModelHeader(user.path + "EUR.ezm", 250, true);
    WriteModelHeader(user.path + "Mine.ezm", 232, false);
    AddModel("EUR");
    AddModel("USA");
    StoreSetting("Currency", "EUR");
    Open();
    QStringList rows;
    for (int i = 0; i < List("currencyList")->count(); ++i) rows << List("currencyList")->item(i)->text();
    EXPECT_EQ(rows, QStringList({"EUR", "Mine", "USA"}));
    // Dropped here so that Written sees only what the Enter below sets.
    m_control->calls.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(Written(*m_control, D::PixelType), Variant::I4(TwainPixelTypeRgb));  // the user's colour models
}

TEST_F(DialogTest, ANameComesBeforeTheLongerNamesItBegins) {
    // The stored name begins all three names when case is ignored, and only one of them has colour
    // models. Black and white in the scan therefore shows that the shortest name was not only
    // selected but loaded.
    AddModel("Lumen Colour", 232, true);
    AddModel("Lumen");
    AddModel("lumen Old");
    StoreSetting("Currency", "Lumen");
    Open();
    EXPECT_EQ(List("currencyList")->item(0)->text(), "Lumen");
    EXPECT_EQ(Selected("currencyList"), "Lumen");
    m_control->calls.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(Written(*m_control, D::PixelType), Variant::I4(TwainPixelTypeBw));
    EXPECT_EQ(StoredSetting("Currency"), "Lumen");
}

TEST_F(DialogTest, AbsentCurrencyLoadsRowZeroAndTheFirstOkStoresIt) {
    AddModel("EUR", 250, true);  // colour models: the scan goes out as RGB
    AddModel("USA");
    // CAD begins neither row, so the dialog falls back to row zero.
    StoreSetting("Currency", "CAD");
    Open();
    EXPECT_EQ(Selected("currencyList"), "EUR");
    // Opening must not replace a remembered currency that is absent; the stored name changes only
    // with the Enter below.
    EXPECT_EQ(StoredSetting("Currency"), "CAD");

    m_control->calls.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(StoredSetting("Currency"), "EUR");
    EXPECT_EQ(Written(*m_control, D::PixelType), Variant::I4(TwainPixelTypeRgb));
    EXPECT_EQ(Written(*m_control, D::Resolution), Variant::I2(100));
}

TEST_F(DialogTest, RememberedPrefixSelectsTheLongerRowAndOkStoresItsFullText) {
    AddModel("EUR");
    AddModel("USA");
    // A remembered name matches a row that begins with it, whatever the case: "us" finds USA.
    // "Flatbed T" is just long enough to pass over Flatbed One.
    StoreSetting("Currency", "us");
    StoreSetting("ScanSource", "Flatbed T");
    Open();
    EXPECT_EQ(Selected("currencyList"), "USA");
    EXPECT_EQ(Selected("scannerList"), "Flatbed Two");
    Press(Qt::Key_Return);
    EXPECT_EQ(StoredSetting("Currency"), "USA");
    EXPECT_EQ(StoredSetting("ScanSource"), "Flatbed Two");
    // The second source goes out as 2, so the index given to the scanner counts from one while the
    // list's rows count from zero.
    EXPECT_EQ(Written(*m_control, D::SourceIndex), Variant::I2(2));
}

TEST_F(DialogTest, AbsentSourceSelectsRowZeroButKeepsTheStoredNameUntilAnotherIsChosen) {
    AddModel("USA");
    StoreSetting("ScanSource", "Old Scanner");
    Open();
    // Each scan fails as soon as it is asked for, which ends it within the key press and leaves
    // the dialog free for the second Enter.
    m_control->onAcquire = [this] { m_control->Fire(D::ScanFailedEvent); };
    EXPECT_EQ(Selected("scannerList"), "Flatbed One");
    Press(Qt::Key_Return);
    // Unlike an absent currency, an absent scanner is not replaced by the first Enter, as the user
    // has not chosen another.
    EXPECT_EQ(StoredSetting("ScanSource"), "Old Scanner");

    List("scannerList")->setFocus();
    // The move is made with a real key, since a choice by the user is what allows the stored name
    // to be replaced.
    Press(Qt::Key_Down);
    EXPECT_EQ(Selected("scannerList"), "Flatbed Two");
    Press(Qt::Key_Return);
    EXPECT_EQ(StoredSetting("ScanSource"), "Flatbed Two");
}

TEST_F(DialogTest, ASecondSourceListRebuildsTheListAndRestoresTheChoice) {
    AddModel("USA");
    StoreSetting("ScanSource", "Flatbed Two");
    Open();
    // The new order moves the chosen scanner from row one to row zero. Keeping the old row number
    // would select Camera, so the choice has to be found again by name.
    m_control->sources = {"Flatbed Two", "Camera", "Flatbed One"};
    m_control->Fire(D::SourceListReadyEvent);
    ASSERT_EQ(List("scannerList")->count(), 3);
    EXPECT_EQ(Selected("scannerList"), "Flatbed Two");
    EXPECT_EQ(List("scannerList")->item(2)->text(), "Flatbed One");
}

TEST_F(DialogTest, NoSourcesLeaveTheListEmptyAndTheSettingsAlone) {
    AddModel("USA");
    Open({});
    EXPECT_EQ(List("scannerList")->count(), 0);
    EXPECT_EQ(StoredSetting("ScanSource"), "");
    // OK must stay usable with an empty list, because Enter is what starts the next search.
    EXPECT_TRUE(Button("okButton")->isEnabled());
    EXPECT_EQ(Result(), "No scanner was found. Press Enter to look again.");
    m_control->calls.clear();
    // Enter looks again, where the answer would be, and scans nothing.
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "Looking for scanners...");
    // The whole list of calls is compared, so a property set or a second search would fail here as
    // well as a scan.
    EXPECT_EQ(m_control->calls, (std::vector<DispatchCall>{{DispatchCall::Invoke, D::FindSources, Variant()}}));
    EXPECT_TRUE(m_closer.seen.empty());
}

// F5 looks for scanners again, for one plugged in after the start; the end of the search
// is read out though no key brought it.
TEST_F(DialogTest, F5LooksForScannersAgainAndSaysWhatWasFound) {
    AddModel("USA");
    Open({});
    // The search made on opening is dropped, so that only the one F5 starts is counted.
    m_control->calls.clear();
    Press(Qt::Key_F5);
    EXPECT_EQ(Result(), "Looking for scanners...");
    EXPECT_EQ(m_control->calls, (std::vector<DispatchCall>{{DispatchCall::Invoke, D::FindSources, Variant()}}));
    // Asked again meanwhile: the search runs on.
    m_control->calls.clear();
    // A search stays open until SourceListReadyEvent. Until then both F5 and Enter are answered
    // with a sentence, and neither may start a second search or a scan.
    Press(Qt::Key_F5);
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "Still looking for scanners. Try again in a moment.");
    EXPECT_TRUE(m_control->calls.empty());
    m_control->sources = {"Flatbed One", "Flatbed Two"};
    m_control->Fire(D::SourceListReadyEvent);
    EXPECT_EQ(Result(), "Scanners found: 2. Press enter to identify a bill.");
    // The focus leaves the result box and returns to it while the new sentence is being brought to
    // the reader. Both waits let that finish, since the focus checked below could otherwise be
    // caught halfway.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_dialog->boxReading()->Bounces() > 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_dialog->boxReading()->Idle(); }, 5000));
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
    EXPECT_EQ(Selected("scannerList"), "Flatbed One");
    // Found nothing: said so, and Enter looks again.
    m_control->sources = {};
    Press(Qt::Key_F5);
    m_control->Fire(D::SourceListReadyEvent);
    EXPECT_EQ(Result(), "No scanner was found. Press Enter to look again.");
    // The rows of the earlier search must go when a later one finds nothing.
    EXPECT_EQ(List("scannerList")->count(), 0);
    // One plugged in since: found.
    m_control->sources = {"Flatbed One"};
    Press(Qt::Key_F5);
    m_control->Fire(D::SourceListReadyEvent);
    EXPECT_EQ(Result(), "Scanners found: 1. Press enter to identify a bill.");
    EXPECT_TRUE(m_closer.seen.empty());
}

TEST_F(DialogTest, TheResultBoxSaysWhileTheScannersAreLookedFor) {
    const struct {
        const char* how;
        std::vector<std::string> sources;
        QString listed;
    } cases[] = {
        {"a scanner found", {"Flatbed One"}, "Press enter to identify a bill."},
        {"none found", {}, "No scanner was found. Press Enter to look again."},
    };
    AddModel("USA");
    for (const auto& c : cases) {
        // The second argument leaves the opening search without its answer; the test fires
        // SourceListReadyEvent itself further down, after trying Enter in between.
        Open(c.sources, false);
        EXPECT_EQ(Result(), "Looking for scanners...") << c.how;
        m_control->calls.clear();
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), "Still looking for scanners. Try again in a moment.") << c.how;
        EXPECT_TRUE(m_control->calls.empty()) << c.how << ": no scanner is asked before the list";
        // Pressed a second time because being told to wait once must not let the next Enter
        // through to the scanner.
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), "Still looking for scanners. Try again in a moment.") << c.how;
        m_control->Fire(D::SourceListReadyEvent);
        EXPECT_EQ(Result(), c.listed) << c.how;
        // The new sentence is not spoken without a cause, so the box gets the focus anew.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == m_dialog.get(); }, 5000)) << c.how;
        // The two waits must stay in this order: the focus rests on the dialog only for a moment
        // before it goes back to the box.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == m_dialog->resultEdit(); }, 5000)) << c.how;
        // QLineEdit selects its whole text when the focus arrives by Tab; this return of the focus
        // must leave nothing selected.
        EXPECT_FALSE(m_dialog->resultEdit()->hasSelectedText()) << c.how;
        EXPECT_TRUE(m_closer.seen.empty()) << c.how;
    }
}

TEST_F(DialogTest, ALaterSourceListLeavesAnAnswerOnShow) {
    // The model is made from the same page that is scanned, so the scan is sure to be named as a
    // 20.
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    Open();
    const QString scan = m_folder.path() + "/scan.tif";
    WriteTiff(scan, TiffOf(BitonalBillPage()));
    m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
    // The event is fired from within the request to scan, so the answer is already in the box when
    // Press returns.
    m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    Press(Qt::Key_Return);
    ASSERT_EQ(Result(), "20");
    // An empty list would put the sentence about no scanner in the box if the dialog were still
    // waiting for its first answer; here it must not overwrite the 20.
    m_control->sources = {};
    m_control->Fire(D::SourceListReadyEvent);
    EXPECT_EQ(Result(), "20");
}

// A currency whose model file cannot be loaded says so when it is chosen and on every
// Enter, scanning nothing; one whose features cannot be loaded says so once and scans
// with its corners.
TEST_F(DialogTest, ACurrencyThatCannotBeLoadedSaysWhy) {
    WriteModelFor(ProgramFolder() + "Good.ezm", BitonalBillPage(), 20);
    {
        // The block closes both files, so their bytes are on disk before the dialog reads them.
        QFile broken(ProgramFolder() + "Broken.ezm");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("this is no model file\n");
        // The model file of Good stays whole and only its features are spoilt, so the currency
        // still loads and can name a bill.
        QFile features(ProgramFolder() + "Good.ezf");
        ASSERT_TRUE(features.open(QIODevice::WriteOnly));
        features.write("NTROFEAT but cut short");
    }
    const QString brokenSaid = "The currency Broken could not be loaded: its file is not a model file.";
    const QString noFeatures =
        "The features of the currency Good could not be loaded, so each bill must lie in the top-left corner of "
        "the glass.";
    StoreSetting("Currency", "Broken");
    Open();
    EXPECT_EQ(Selected("currencyList"), "Broken");
    EXPECT_EQ(Result(), brokenSaid) << "when the scanners are listed";
    m_control->calls.clear();
    // Two rounds, because this notice has to come on every Enter, while the one about features
    // comes only once.
    for (int i = 0; i < 2; ++i) {
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), brokenSaid);
    }
    EXPECT_TRUE(m_control->calls.empty()) << "nothing is scanned for it";

    // Chosen in the list: the notice on the first Enter, the scans after it.
    // Each scan a 20; the dialog deletes the file once read.
    const QString scan = m_folder.path() + "/scan.tif";
    // The path is captured by value, since the inner function is kept in onAcquire and runs later.
    // The page is written anew for every scan, as the file of the one before is gone.
    const auto scansA20 = [this, scan] {
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
        m_control->onAcquire = [this, scan] {
            WriteTiff(scan, TiffOf(BitonalBillPage()));
            m_control->Fire(D::ImageAcquiredEvent);
        };
    };
    scansA20();
    List("currencyList")->setFocus();
    // Broken sorts before Good, so one step down reaches Good and one step up, further below,
    // returns.
    Press(Qt::Key_Down);
    ASSERT_EQ(Selected("currencyList"), "Good");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), noFeatures + " Press enter to identify a bill.");
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "20");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "20") << "said once";

    // Back to the broken one: said again, and no record of the good one answers for it.
    List("currencyList")->setFocus();
    Press(Qt::Key_Up);
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), brokenSaid);

    // Remembered with broken features: said once, when the scanners are listed.
    StoreSetting("Currency", "Good");
    Open();
    scansA20();
    EXPECT_EQ(Result(), noFeatures + " Press enter to identify a bill.");
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "20");
    EXPECT_TRUE(m_closer.seen.empty()) << m_closer.texts().join("\n").toStdString();
}

TEST_F(DialogTest, NoModelFilesStillOpens) {
    Open();
    EXPECT_EQ(List("currencyList")->count(), 0);
    // The default currency is stored and named in the messages even though no row stands for it.
    EXPECT_EQ(StoredSetting("Currency"), "USA");
    // Enter says why nothing can be named, and scans nothing.
    EXPECT_EQ(Result(), "The currency USA could not be loaded: its file could not be opened.");
    m_control->calls.clear();
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "The currency USA could not be loaded: its file could not be opened.");
    EXPECT_TRUE(m_control->calls.empty());
}
