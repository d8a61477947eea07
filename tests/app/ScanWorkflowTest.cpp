// SPDX-License-Identifier: GPL-3.0-or-later
// Enter to answer: the calls made on the scanner control, reading the scanned file,
// the answer in the result box, and the messages on the way.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <tiffio.h>

#include <cerrno>
#include <functional>
#include <stdexcept>

#include "engine/ModelFile.h"
#include "features/FeatureFile.h"
#include "platform/File.h"
#include "scanner/dispatch/TwainInterface.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"
#include "tools/DemoModels.h"

namespace {

using Call = DispatchCall;
namespace D = TwainDispId;

// The calls one Enter is expected to make on the control, in order, up to and including Acquire.
// The colour flag picks pixel type 2 at 100 dpi, otherwise it is type 0 at 300 dpi. Reads and
// invocations carry an empty Variant.
std::vector<Call> ScanCalls(std::int16_t sourceIndex, double bottomMargin, bool colour, bool property34) {
    std::vector<Call> calls = {
        {Call::Set, D::SourceIndex, Variant::I2(sourceIndex)},
        {Call::Get, D::Ready, Variant()},
        {Call::Invoke, D::BeginSetup, Variant()},
        {Call::Set, D::TopMargin, Variant::R8(0.0)},
        {Call::Get, D::PageLength, Variant()},
        {Call::Set, D::BottomMargin, Variant::R8(bottomMargin)},
        {Call::Set, D::LeftMargin, Variant::R8(0.0)},
        {Call::Set, D::RightMargin, Variant::R8(0.0)},
        {Call::Set, D::PixelType, Variant::I4(colour ? 2 : 0)},
        {Call::Set, D::Resolution, Variant::I2(colour ? 100 : 300)},
        {Call::Set, D::Property18, Variant::Bool(false)},
        {Call::Set, D::Property5, Variant::I2(0)},
        {Call::Set, D::Property11, Variant::I2(0)},
        {Call::Invoke, D::EndSetup, Variant()},
        {Call::Get, D::Property34, Variant()},
    };
    // Property35 is written just when the control answered true for Property34, so the list has 17
    // calls then and 16 otherwise.
    if (property34) calls.push_back({Call::Set, D::Property35, Variant::Bool(false)});
    calls.push_back({Call::Invoke, D::Acquire, Variant()});
    return calls;
}

// One line per call, so that a failed comparison prints both sequences and a missing or misplaced
// call can be seen in the difference.
std::string Text(const std::vector<Call>& calls) {
    std::string text;
    for (const Call& call : calls) text += Describe(call) + "\n";
    return text;
}

// Qt returns null here when no override cursor is set. The tests take a set one to mean that a
// scan is running.
bool WaitCursorUp() { return QApplication::overrideCursor() != nullptr; }

// The colour page as an 8-bit palette image: index 0 white, 1 the bill's colour.
TestTiff PaletteOf(const Page& colour) {
    // The palette holds 256 red values, then 256 green, then 256 blue, so one colour's parts lie
    // 256 apart. Entries are 16 bits wide and 8-bit values are scaled by 257, which takes 255 to
    // 65535 and 40 to 10280.
    TestTiff tiff;
    tiff.width = colour.width;
    tiff.height = colour.height;
    tiff.resolution = colour.resolution;
    tiff.bitsPerSample = 8;
    tiff.photometric = PHOTOMETRIC_PALETTE;
    tiff.palette.assign(3 * 256, 0);
    tiff.palette[0] = tiff.palette[256] = tiff.palette[512] = 65535;
    tiff.palette[1] = 40 * 257;
    tiff.palette[257] = 90 * 257;
    tiff.palette[513] = 150 * 257;
    // One byte per pixel comes from three. Red alone tells the two colours apart, being 255 on
    // white and 40 on the bill.
    for (std::size_t i = 0; i < colour.bytes.size(); i += 3) tiff.rows.push_back(colour.bytes[i] == 255 ? 0 : 1);
    return tiff;
}

}  // namespace

TEST_F(DialogTest, EnterConfiguresTheScanInOrder) {
    // The bottom margin is the page length less the bill's height and half an inch: 11.69 - (2.32
    // + 0.5) = 8.87. On the 2 inch page this gives -0.82, and the control is expected to get that
    // negative value as it is, not cut off at zero.
    const struct {
        const char* what;
        int billHeight;
        bool colour;
        double pageLength;
        bool property34;
        bool selectSource;
        double bottomMargin;
    } cases[] = {
        {"black and white", 232, false, 11.69, false, true, 11.69 - (2.32 + 0.5)},
        {"colour, property 34 set", 250, true, 14.0, true, true, 14.0 - (2.5 + 0.5)},
        {"page shorter than the strip", 232, false, 2.0, false, true, 2.0 - (2.32 + 0.5)},
        {"no source selected", 232, false, 11.69, false, false, 11.69 - (2.32 + 0.5)},
    };
    for (const auto& c : cases) {
        // The cases share one currency name but differ in height and colour, so the model of the
        // case before goes first.
        QFile::remove(ProgramFolder() + "USA.ezm");
        AddModel("USA", c.billHeight, c.colour);
        Open();
        m_control->answers[D::PageLength] = Variant::R8(c.pageLength);
        m_control->answers[D::Property34] = Variant::Bool(c.property34);
        // With nothing selected the expected source index is 0; with the dialog's own selection it
        // is 1.
        if (!c.selectSource) List("scannerList")->clearSelection();
        // Drops the calls made while the dialog opened, so that the comparison sees just those of
        // Enter.
        m_control->calls.clear();
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(m_control->calls),
                  Text(ScanCalls(c.selectSource ? 1 : 0, c.bottomMargin, c.colour, c.property34)))
            << c.what;
        // No event is fired in this test, so the scan stays open after Acquire and the wait cursor
        // must still be up.
        EXPECT_TRUE(WaitCursorUp()) << c.what << ": the scan is still running";
        EXPECT_TRUE(m_closer.seen.empty()) << c.what;
    }
}

// A dialog whose control will deliver a scan of a bill its models name as 20.
class BillScanTest : public DialogTest {
protected:
    // Model and scan are made from the same page, so the engine has an exact match to name. No
    // onAcquire is set here: a test either sets it to finish the scan within Enter, or fires the
    // event itself and can look at the dialog in between.
    void OpenOnBillScan() {
        const Page bitonal = BitonalBillPage();
        WriteModelFor(ProgramFolder() + "USA.ezm", bitonal, 20);
        const QString scan = m_folder.path() + "/scan.tif";
        WriteTiff(scan, TiffOf(bitonal));
        Open();
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
    }
};

// Holds the scan open between Acquire and the event, presses Enter again in that gap, then
// delivers the event by hand.
TEST_F(BillScanTest, EnterDuringAScanWaitsForItsAnswer) {
    OpenOnBillScan();
    Press(Qt::Key_Return);
    // Said in the box while the scan runs, and again for a second Enter.
    EXPECT_EQ(Result(), "Scanning...");
    // Emptied so that a call made by the second Enter would show up.
    m_control->calls.clear();
    Press(Qt::Key_Return);
    EXPECT_TRUE(m_control->calls.empty()) << Text(m_control->calls);
    EXPECT_TRUE(WaitCursorUp());
    EXPECT_EQ(Result(), "Still scanning.");

    // The second Enter must not have upset the first scan: its event still brings the answer and
    // takes the wait cursor down.
    m_control->Fire(D::ImageAcquiredEvent);
    EXPECT_EQ(Result(), "20");
    EXPECT_FALSE(WaitCursorUp());
    m_control->calls.clear();
    Press(Qt::Key_Return);
    // Just the number of calls is compared, so the bottom margin of 0 passed here has no effect.
    // Without property 34 the number is 16.
    EXPECT_EQ(m_control->calls.size(), ScanCalls(1, 0, false, false).size()) << "the next Enter scans again";
}

TEST_F(DialogTest, AScannerThatIsNotReadyGetsNoFurtherCalls) {
    AddModel("USA");
    // The control can say no in two ways, by answering false for Ready or by failing the call.
    // Either way the dialog goes on to ask for the refused setting, and an empty or unreadable
    // reason leaves the plain message.
    const struct {
        const char* how;
        bool readyThrows;
        const char* refused;  // what the control names as the refused setting
        bool reasonThrows;
        QString message;
    } cases[] = {
        {"not ready", false, "", false, "The scanner is not ready."},
        {"Ready fails", true, "", false, "The scanner is not ready."},
        {"a setting refused", false, "read-only", false, "The scanner is not ready: it refused the setting read-only."},
        {"the reason cannot be read", false, "", true, "The scanner is not ready."},
    };
    for (const auto& c : cases) {
        Open();
        // The closer gathers messages across cases, so it is emptied for the count of one below.
        m_closer.seen.clear();
        if (c.readyThrows) {
            m_control->failing.insert(D::Ready);
        } else {
            m_control->answers[D::Ready] = Variant::Bool(false);
        }
        m_control->answers[D::RefusedSetting] = Variant::Bstr(c.refused);
        if (c.reasonThrows) m_control->failing.insert(D::RefusedSetting);
        m_control->calls.clear();
        Press(Qt::Key_Return);
        // Just these three calls may be made. A BeginSetup or an Acquire after the refusal would
        // show up as an extra line.
        EXPECT_EQ(Text(m_control->calls), Text({{Call::Set, D::SourceIndex, Variant::I2(1)},
                                                {Call::Get, D::Ready, Variant()},
                                                {Call::Get, D::RefusedSetting, Variant()}}))
            << c.how;
        // An ASSERT, since the lines below index the first message.
        ASSERT_EQ(m_closer.seen.size(), 1u) << c.how;
        EXPECT_EQ(m_closer.seen[0].text, c.message) << c.how;
        // This is the cursor as it was while the message was up: it has to be taken down before
        // the user is told, not after.
        EXPECT_FALSE(m_closer.seen[0].waitCursor) << c.how;
        EXPECT_FALSE(WaitCursorUp()) << c.how;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.how;
    }
}

// Picks another currency by keyboard and presses Enter twice, first with the scanner refusing and
// then with it ready. Choosing the currency must take effect on the first press, although no scan
// starts.
TEST_F(DialogTest, ANewCurrencyIsLoadedAndStoredEvenWhenTheScannerIsNotReady) {
    AddModel("EUR", 250, true);
    AddModel("USA");
    Open();
    m_control->answers[D::Ready] = Variant::Bool(false);
    Press(Qt::Key_C, Qt::AltModifier);
    Press(Qt::Key_Up);
    // Checked before Enter, since the rest of the test means nothing if the keys did not reach
    // EUR.
    ASSERT_EQ(Selected("currencyList"), "EUR");
    Press(Qt::Key_Return);
    EXPECT_EQ(m_closer.texts(), QStringList{"The scanner is not ready."});
    EXPECT_EQ(StoredSetting("Currency"), "EUR");

    m_control->answers[D::Ready] = Variant::Bool(true);
    m_control->calls.clear();
    Press(Qt::Key_Return);
    // The calls show that EUR's model is in use: colour, and a margin that allows for its height,
    // 11.69 - (2.5 + 0.5) = 8.69.
    EXPECT_EQ(Text(m_control->calls), Text(ScanCalls(1, 11.69 - 3.0, true, false)));
}

TEST_F(DialogTest, AFailingControlCallIsReportedAndEndsTheAttempt) {
    AddModel("USA");
    // One call from each stage: setting up, starting the scan, and asking for the file once the
    // image has come.
    for (DispId refused : {D::BeginSetup, D::Acquire, D::ImageFileName}) {
        Open();
        m_closer.seen.clear();
        m_control->failing.insert(refused);
        // Fires the event from inside Acquire, so that the last case gets as far as asking for the
        // file name.
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        ASSERT_EQ(m_closer.seen.size(), 1u) << refused;
        EXPECT_TRUE(m_closer.seen[0].text.startsWith("Sorry, the scanner reported an error"))
            << m_closer.seen[0].text.toStdString();
        EXPECT_FALSE(WaitCursorUp()) << refused;
        EXPECT_TRUE(m_dialog->isVisible());
        // The box holds the failure, already while it is told.
        EXPECT_EQ(Result(), m_closer.seen[0].text) << refused;
        EXPECT_EQ(m_closer.seen[0].resultBox, m_closer.seen[0].text) << refused;
    }
}

TEST_F(DialogTest, AFileOrOtherFailureInAHandlerIsToldAndTheProgramGoesOn) {
    AddModel("USA");
    // These exceptions are not control errors, so each has its own wording. The file case names
    // the path and spells out ENOENT in words.
    const struct {
        const char* what;
        std::function<void()> fail;
        QString message;
    } cases[] = {
        {"file", [] { throw platform::FileException("/scans/page.tif", "open", ENOENT); },
         "Sorry, the file /scans/page.tif could not be used: No such file or directory."},
        {"other", [] { throw std::runtime_error("out of paper"); }, "Sorry, something went wrong: out of paper."},
    };
    for (const auto& c : cases) {
        Open();
        m_closer.seen.clear();
        // The exception leaves the control while the dialog handles the image event, which is
        // itself raised inside Acquire. It has to be caught on the way, or it would end the test.
        m_control->throwing[D::ImageFileName] = c.fail;
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        EXPECT_EQ(m_closer.texts(), QStringList{c.message}) << c.what;
        EXPECT_FALSE(WaitCursorUp()) << c.what;
        EXPECT_FALSE(Button("saveImageButton")->isEnabled()) << c.what;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;

        // The next Enter scans again.
        m_control->throwing.clear();
        // With no event to follow, the new scan stays open. That is enough here, as the check is
        // just that calls were made.
        m_control->onAcquire = nullptr;
        m_control->calls.clear();
        Press(Qt::Key_Return);
        EXPECT_FALSE(m_control->calls.empty()) << c.what;
    }
}

// The scan itself is good and matches the model; what fails is making a temporary file while
// reading it. The user's page must not be lost for that.
TEST_F(DialogTest, AScanThatCannotBeReadForWantOfATemporaryFileIsKeptAndSaidSo) {
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    const QString scan = m_folder.path() + "/scan.tif";
    WriteTiff(scan, TiffOf(BitonalBillPage()));
    Open();
    m_closer.seen.clear();
    m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
    m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    const QByteArray previous = qgetenv("TMPDIR");
    // Changed after the files are written and the dialog is open, so that just the work done by
    // Enter meets the missing folder.
    qputenv("TMPDIR", QFile::encodeName(m_folder.path() + "/missing"));
    Press(Qt::Key_Return);
    // Put back before the checks, so that neither they nor later tests run with the missing
    // folder.
    qputenv("TMPDIR", previous);
    EXPECT_EQ(m_closer.texts(), QStringList{"The generated TIFF file could not be read!"});
    // A scan that was read is deleted, as the next test shows, so the file must survive when
    // reading failed.
    EXPECT_TRUE(QFile::exists(scan));
    EXPECT_FALSE(Button("saveImageButton")->isEnabled());
    EXPECT_EQ(Result(), "The generated TIFF file could not be read!");
    EXPECT_FALSE(WaitCursorUp());
}

// Runs each kind of file through a whole scan. Reading and naming are judged apart: a page that
// was read but not named still counts as read, so it is deleted, can be saved and brings no
// message box, while an unreadable file is kept and reported.
TEST_F(DialogTest, TheScannedFileIsReadIdentifiedAndDeleted) {
    const Page bitonal = BitonalBillPage();
    const Page colour = ColourBillPage();
    WriteModelFor(ProgramFolder() + "USA.ezm", bitonal, 20);
    WriteModelFor(ProgramFolder() + "EUR.ezm", colour, 50);
    AddModel("NONE");  // no records: nothing can be named

    TestTiff blackIsZero = TiffOf(bitonal);
    blackIsZero.photometric = PHOTOMETRIC_MINISBLACK;
    // Flipping the bits and the photometric together leaves the picture as it was, so the answer
    // must be the same. The cast is needed because ~ works on an int.
    for (std::uint8_t& byte : blackIsZero.rows) byte = static_cast<std::uint8_t>(~byte);
    // Too narrow, and placed away from the corner: its edges are found and it is too small.
    const TestTiff narrow = TiffOf(BitonalBillPage(480, 232, 80));
    TestTiff grey = TiffOf(colour);
    grey.samplesPerPixel = 1;
    grey.photometric = PHOTOMETRIC_MINISBLACK;
    // One byte per pixel needs a third of the RGB data, 620 × 282 = 174840 bytes. What the bytes
    // show does not matter, as the format itself is to be refused.
    grey.rows.resize(grey.rows.size() / 3);

    // Read as far as the reader's buffer and then refused: that buffer must not leak.
    TestTiff garbled = TiffOf(bitonal);
    garbled.compression = COMPRESSION_LZW;
    const auto garble = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A TIFF header is 8 bytes, so starting at 16 leaves it whole and the file still opens as
        // a TIFF. The damage covers a quarter of the file's length.
        file.seek(16);
        file.write(QByteArray(static_cast<int>(file.size() / 4), '\xFF'));
    };

    const QString unread = "The generated TIFF file could not be read!";
    const QString before = unread;  // no earlier answer stays
    const struct {
        const char* what;
        const char* currency;
        const TestTiff* tiff;  // null: a file that is no TIFF
        QString answer;
        bool read;
    } cases[] = {
        {"1-bit, 0 is white", "USA", nullptr, "20", true},
        {"1-bit, 0 is black, width 1803", "USA", &blackIsZero, "20", true},
        {"24-bit RGB", "EUR", nullptr, "50", true},
        {"8-bit palette", "EUR", nullptr, "50", true},
        {"a bill of another size", "USA", &narrow, "Sorry, there wasn't anything to identify.", true},
        {"no models for the bill", "NONE", nullptr, "Sorry, the bill could not be identified.", true},
        {"8-bit grey", "EUR", &grey, before, false},
        {"1-bit, data garbled", "USA", &garbled, before, false},
        {"not a TIFF", "USA", nullptr, before, false},
    };
    const TestTiff whiteIsZero = TiffOf(bitonal);
    const TestTiff rgb = TiffOf(colour);
    const TestTiff palette = PaletteOf(colour);
    // Matched to the cases by position, so a case added or moved above needs the same done here. A
    // case with a null tiff takes the entry at its index; where that is null too, as for the last
    // one, a text file is written instead.
    const TestTiff* defaults[] = {&whiteIsZero, nullptr, &rgb,    &palette, nullptr,
                                  &whiteIsZero, nullptr, nullptr, nullptr};

    int index = 0;
    for (const auto& c : cases) {
        const TestTiff* tiff = c.tiff ? c.tiff : defaults[index];
        // Odd cases get the event late and even ones at once, so both orders are met by pages that
        // are read and by files that are not.
        const bool later = index % 2 == 1;  // the event comes inside Acquire or after it
        ++index;
        const QString scan = m_folder.path() + "/scan-" + QString::number(index) + ".tif";
        if (tiff) {
            WriteTiff(scan, *tiff);
            // Done on the written file, since the damage is to the compressed data and not to the
            // pixels. The address tells which case this is.
            if (tiff == &garbled) garble(scan);
        } else {
            QFile file(scan);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("This is not an image.\n");
        }
        // Stored before Open, so that the dialog starts with the case's currency.
        StoreSetting("Currency", c.currency);
        Open();
        m_closer.seen.clear();
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
        m_control->onAcquire = [this, later] {
            if (later) {
                // A zero timer fires once control is back in the event loop, after Acquire has
                // returned. With the dialog as its context it is dropped if the dialog goes first.
                QTimer::singleShot(0, m_dialog.get(), [this] { m_control->Fire(D::ImageAcquiredEvent); });
            } else {
                m_control->Fire(D::ImageAcquiredEvent);
            }
        };
        Press(Qt::Key_Return);
        // Runs the event loop so that the timer can fire; without it the checks would come before
        // the event.
        if (later) QTest::qWait(20);

        EXPECT_EQ(Result(), c.answer) << c.what;
        EXPECT_EQ(m_closer.texts(), c.read ? QStringList() : QStringList{unread}) << c.what;
        EXPECT_EQ(QFile::exists(scan), !c.read) << c.what;
        EXPECT_EQ(Button("saveImageButton")->isEnabled(), c.read) << c.what;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;
        EXPECT_FALSE(WaitCursorUp()) << c.what;
    }
}

TEST_F(BillScanTest, AFailedScanIsReportedAndTheImageCanNoLongerBeSaved) {
    OpenOnBillScan();
    m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    Press(Qt::Key_Return);
    ASSERT_EQ(Result(), "20");
    ASSERT_TRUE(Button("saveImageButton")->isEnabled());

    // The second scan fails after a good one, so the dialog still holds an image when the failure
    // arrives. It must let go of it, which the disabled button shows.
    m_control->onAcquire = [this] { m_control->Fire(D::ScanFailedEvent); };
    Press(Qt::Key_Return);
    EXPECT_EQ(m_closer.texts(), QStringList{"Sorry, the scan failed."});
    EXPECT_FALSE(Button("saveImageButton")->isEnabled());
    EXPECT_EQ(Result(), "Sorry, the scan failed.");
    EXPECT_FALSE(WaitCursorUp());
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

// After a good answer, whatever ends the next scan without one: the 20 is gone from the
// box from the moment the scan began, the failure is there while its message is read, and
// every way back to the box finds the failure.
TEST_F(BillScanTest, AScanWithoutAnAnswerNeverLeavesTheLastAnswerInTheBox) {
    // Each entry gets the control as an argument because the table is built before the loop opens
    // the dialog.
    const struct {
        const char* what;
        std::function<void(FakeScannerControl&)> fail;
        QString said;
    } cases[] = {
        {"the scan failed", [](FakeScannerControl& c) { c.onAcquire = [&c] { c.Fire(D::ScanFailedEvent); }; },
         "Sorry, the scan failed."},
        {"not ready", [](FakeScannerControl& c) { c.answers[D::Ready] = Variant::Bool(false); },
         "The scanner is not ready."},
        {"a setting refused",
         [](FakeScannerControl& c) {
             c.answers[D::Ready] = Variant::Bool(false);
             // This reason is asked for once Ready has answered false, so both answers are needed.
             c.answers[D::RefusedSetting] = Variant::Bstr("source");
         },
         "The scanner is not ready: it refused the setting source."},
        {"a page that cannot be read",
         [](FakeScannerControl& c) {
             c.answers[D::ImageFileName] = Variant::Bstr("/nonexistent/scan.tif");
             // The reference is to the control itself, which also stores this function, so it
             // stays valid after the outer function has returned.
             c.onAcquire = [&c] { c.Fire(D::ImageAcquiredEvent); };
         },
         "The generated TIFF file could not be read!"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, as the good scan below deletes its file.
        OpenOnBillScan();
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        // There must be an earlier answer in the box, or its disappearance would prove nothing.
        ASSERT_EQ(Result(), "20") << c.what;
        m_closer.seen.clear();
        // Changes the control between the two scans of one dialog, so the second Enter meets the
        // failure with the first answer still on show.
        c.fail(*m_control);
        Press(Qt::Key_Return);
        ASSERT_EQ(m_closer.texts(), QStringList{c.said}) << c.what;
        EXPECT_EQ(m_closer.seen[0].resultBox, c.said) << c.what << ": while the message is read";
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;
        EXPECT_EQ(Result(), c.said) << c.what;
        // Tab round, Shift+Tab back, Escape in a list: each arrival finds the failure.
        Press(Qt::Key_Tab);
        // Qt reports Shift+Tab as Backtab, hence the separate key code along with the modifier.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;
        List("scannerList")->setFocus();
        Press(Qt::Key_Escape);
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << c.what;
        EXPECT_EQ(Result(), c.said) << c.what;
    }
}
TEST_F(DialogTest, AnotherScanReplacesTheHeldImage) {
    const Page bitonal = BitonalBillPage();
    WriteModelFor(ProgramFolder() + "USA.ezm", bitonal, 20);
    Open();
    m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    // Both scans go through the same open dialog, so the second arrives while the first image is
    // held. Each has its own path, which shows that the new file is read and deleted too.
    for (int scan = 1; scan <= 2; ++scan) {
        const QString path = m_folder.path() + "/scan" + QString::number(scan) + ".tif";
        WriteTiff(path, TiffOf(bitonal));
        m_control->answers[D::ImageFileName] = Variant::Bstr(path.toStdString());
        // Emptied so that the first scan's 20 cannot pass for the second's.
        m_dialog->resultEdit()->setText(QString());
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), "20") << "scan " << scan;
        EXPECT_FALSE(QFile::exists(path));
    }
}

// The dialog loads the .ezf beside the chosen currency's .ezm: a bill laid far from the
// corner is named by its features, while the same models without their .ezf refuse it
// as they always did.
TEST_F(DialogTest, ABillAwayFromTheCornerIsNamedWhenTheCurrencyHasFeatures) {
    // The demo currency's files, made as notaro-make-model makes them.
    const std::optional<tools::DemoModels> demo =
        tools::MakeDemoModels(synth::DemoCurrency(), false, NOTARO_DEMO_ALLOWANCE);
    ASSERT_TRUE(demo);
    const std::optional<std::string> models = engine::EncodeModelFile(demo->header, demo->corners.records);
    ASSERT_TRUE(models);
    const std::string featureBytes = features::EncodeFeatureFile(demo->features);
    const auto write = [this](const char* name, const std::string& bytes) {
        QFile file(ProgramFolder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The size is given because the data is binary and may hold zero bytes, at which a plain
        // string would end.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    // The three currencies share the same model bytes and differ in the features beside them:
    // matching ones, none, and ones made for another model.
    write("Lumen.ezm", *models);
    write("Lumen.ezf", featureBytes);
    write("Corners.ezm", *models);
    // The same features, made with another model file than the one beside them.
    features::FeatureSet another = demo->features;
    // The digest ties a feature file to its model. With another value the features must be left
    // unused, so Stranger has to answer just as Corners does.
    another.modelDigest.fill(0x11);
    write("Stranger.ezm", *models);
    write("Stranger.ezf", features::EncodeFeatureFile(another));
    synth::PageOptions o = synth::DefaultPageOptions(synth::DemoCurrency(), false);
    o.denomination = 20;
    o.side = 1;
    o.orient = 1;
    o.offsetX = 450;  // an inch and a half along the glass
    o.offsetY = 40;
    o.skewDegrees = 4;
    o.noise = 0.03;
    synth::Page rendered = synth::RenderBillPage(synth::DemoCurrency(), o);
    // The rendered page goes through the same 1-bit path as the hand-made ones, so its pixels must
    // be packed in the way Page describes.
    const TestTiff tiff = TiffOf({rendered.width, rendered.height, rendered.resolution, false, rendered.pixels});
    const struct {
        const char* currency;
        QString answer;
    } cases[] = {
        {"Lumen", "20"},
        {"Corners", "Sorry, the bill could not be identified."},
        {"Stranger", "Sorry, the bill could not be identified."},
        {"Lumen", "20"},  // back again: its features are loaded afresh
    };
    for (const auto& c : cases) {
        const QString scan = m_folder.path() + "/off-corner.tif";
        // Written again each time, since the scan before was read and so deleted.
        WriteTiff(scan, tiff);
        StoreSetting("Currency", c.currency);
        Open();
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), c.answer) << c.currency;
        // Not naming the bill is an answer and not a failure: it appears in the box without a
        // message.
        EXPECT_EQ(m_closer.texts(), QStringList()) << c.currency;
    }
}
