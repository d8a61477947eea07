// SPDX-License-Identifier: GPL-3.0-or-later
// Save Image: the next numbered file in the Images folder, written as the scan was read.

#include <fstream>
#include <functional>
#include <optional>

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "scanner/dispatch/TwainInterface.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"

namespace {

namespace D = TwainDispId;

// Adds to the dialog fixture what saving needs: a scan held by the dialog, a view of the Images
// folder, and a program folder where nothing can be made. The order matters in each test: write
// the models, call Open, then HoldScan, and only then save.
class SaveImageTest : public DialogTest {
protected:
    // ProgramFolder ends in a slash, as names are joined straight to it; this path does not, so
    // callers add their own before a file name.
    QString Images() const { return ProgramFolder() + "Images"; }

    // Scans the page with Enter, so the dialog holds it.
    void HoldScan(const TestTiff& tiff) {
        const QString scan = m_folder.path() + "/scan.tif";
        WriteTiff(scan, tiff);
        m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
        // The event is fired from within the request to scan, so the page has been read by the
        // time Press returns and the button can be checked at once.
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
        Press(Qt::Key_Return);
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // not go on without a scan wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Button("saveImageButton")->isEnabled());
        // Boxes from before the save are dropped, so that tests can compare the whole record with
        // the one message they expect.
        m_closer.seen.clear();
    }

    // A folder that does not exist gives an empty list, just as an empty one does.
    QStringList SavedFiles() const { return QDir(Images()).entryList(QDir::Files, QDir::Name); }

    // Opens the dialog on a scan, from a program folder below a regular file, where nothing
    // can be made, not even by the superuser, and with the user's pictures folder named
    // `pictures`. The test main gives private XDG_CONFIG_HOME and XDG_DATA_HOME folders:
    // the pictures folder is named there, and the models come from the user's currencies.
    void OpenWithPicturesFolder(const QString& pictures) {
        // Made before anything is written, so that the clean-up also happens when an assertion
        // below ends the helper early.
        m_user.emplace();
        {
            // The block closes the file, so the line is on disk before a save looks for the
            // pictures folder.
            QFile dirs(m_user->dirs);
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(QFile::encodeName("XDG_PICTURES_DIR=\"" + pictures + "\"\n"));
        }
        ASSERT_TRUE(QDir().mkpath(m_user->currencies));
        WriteModelFor(m_user->currencies + "USA.ezm", BitonalBillPage(), 20);
        std::ofstream((m_folder.path() + "/a-file").toStdString()) << "x";
        // Must be set before Open. The path leads through the regular file a-file, so making
        // Images below it fails whatever the permissions are.
        m_openFolder = m_folder.path() + "/a-file/";
        Open();
        HoldScan(TiffOf(BitonalBillPage()));
    }

private:
    // The user's folders the test wrote into, emptied again when it ends.
    struct UserFolders {
        // Both paths are taken from the environment once, on construction, so the destructor
        // removes the very places that were written even if a variable has changed since.
        QString dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
        QString currencies = qEnvironmentVariable("XDG_DATA_HOME") + "/notaro/currencies/";
        ~UserFolders() {
            QFile::remove(dirs);
            QDir(currencies).removeRecursively();
        }
    };
    // Left empty by tests that do not call OpenWithPicturesFolder, so those remove nothing from
    // the shared folders when they end.
    std::optional<UserFolders> m_user;
};

}  // namespace

TEST_F(SaveImageTest, AltISavesAndAltSAlwaysReachesTheScannerList) {
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    // Once there is something to save, Alt+S must still reach the list every time.
    for (int i = 0; i < 3; ++i) {
        // When two widgets share a mnemonic, Qt moves between them on repeated presses, so a
        // single press could reach the list by luck. Three in a row show that the save button does
        // not compete for Alt+S.
        Press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(List("scannerList"))) << "press " << i + 1;
    }
    Press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(Focused(), static_cast<QWidget*>(List("currencyList")));
    // A mnemonic presses its button visibly, a moment later.
    Press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_closer.seen.empty(); }, 2000));
    EXPECT_EQ(m_closer.texts(), QStringList{"TIFF File Saved: 1.tif in " + Images() + "."});
    EXPECT_EQ(SavedFiles(), QStringList{"1.tif"});
}

TEST_F(SaveImageTest, AProgramFolderThatCannotBeWrittenSavesInThePicturesFolder) {
    // The space in the name checks that the quoted value in user-dirs.dirs is taken whole.
    const QString pictures = m_folder.path() + "/My Pictures";
    ASSERT_NO_FATAL_FAILURE(OpenWithPicturesFolder(pictures));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_closer.texts(), QStringList{"TIFF File Saved: 1.tif in " + pictures + "/Notaro."});
    // Reading the file back shows that an image was written there, not just that success was
    // reported.
    EXPECT_EQ(ReadTiff(pictures + "/Notaro/1.tif").width, BitonalBillPage().width);
}

TEST_F(SaveImageTest, CtrlSWithNothingToSaveSaysSo) {
    AddModel("USA");
    Open();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_closer.texts(), QStringList{"There is no scan to save yet."});
    // A save that is refused must not leave an empty Images folder behind.
    EXPECT_FALSE(QDir(Images()).exists());
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

TEST_F(SaveImageTest, NumbersFollowTheLargestExistingNumber) {
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    // The number comes from the digits a name begins with, and only names ending in .tif exactly
    // count. So 3x.tif counts as 3 and gives 4, while -40.tif adds nothing, and 5.TIF and 6.tiff
    // are passed over and leave 1. 2147483647 is the largest 32-bit int; once it is taken, or a
    // larger number such as 99999999999 is found, the next free number is looked for downwards.
    const struct {
        QStringList existing;
        QString saved;
    } cases[] = {
        {{}, "1.tif"},
        {{"1.tif", "2.tif", "7.tif"}, "8.tif"},
        {{"scan.tif"}, "1.tif"},
        {{"-40.tif", "3x.tif"}, "4.tif"},
        {{"5.TIF", "6.tiff"}, "1.tif"},
        {{"2147483646.tif"}, "2147483647.tif"},
        // Past the last number saving goes on below it, not into "already exists".
        {{"2147483647.tif"}, "2147483646.tif"},
        {{"12.tif", "99999999999.tif"}, "2147483646.tif"},
        {{"2147483646.tif", "2147483647.tif"}, "2147483645.tif"},
    };
    for (const auto& c : cases) {
        QDir(Images()).removeRecursively();
        // With no files to plant, the folder is left missing, so the first case also checks that
        // saving makes it.
        if (!c.existing.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(Images()));
        }
        // Each temporary stream creates an empty file and closes it at once; only the names matter
        // for the numbering.
        for (const QString& name : c.existing) std::ofstream((Images() + "/" + name).toStdString());
        m_closer.seen.clear();
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(m_closer.texts(), QStringList{"TIFF File Saved: " + c.saved + " in " + Images() + "."})
            << c.saved.toStdString();
        QStringList expected = c.existing;
        expected << c.saved;
        QStringList files = SavedFiles();
        // Both lists are sorted the same way, as the folder's order need not be that of the table.
        // Equal lists mean that every planted file is still there and exactly one was added.
        files.sort();
        expected.sort();
        EXPECT_EQ(files, expected) << c.saved.toStdString();
        // The planted files are empty, so a size above zero can only come from the saved image.
        EXPECT_GT(QFileInfo(Images() + "/" + c.saved).size(), 0) << c.saved.toStdString();
    }
    // Saving again without a new scan writes the same image under the next free number.
    Press(Qt::Key_S, Qt::ControlModifier);
    // The last case left 2147483646 and 2147483647 planted and saved 2147483645, so the next free
    // number going down is 2147483644.
    EXPECT_TRUE(QFile::exists(Images() + "/2147483644.tif"));
    EXPECT_EQ(ReadTiff(Images() + "/2147483645.tif").rows, ReadTiff(Images() + "/2147483644.tif").rows);
}

TEST_F(SaveImageTest, TheFileHasTheDepthAndResolutionTheScanWasReadWith) {
    const Page bitonal = BitonalBillPage();
    const Page colour = ColourBillPage();
    const struct {
        const char* what;
        const Page* page;
        bool colourModels;
    } cases[] = {
        {"black and white", &bitonal, false},
        {"colour", &colour, true},
        {"black and white from colour models", &bitonal, true},
    };
    for (const auto& c : cases) {
        // The model of the case before goes first, since the next one uses the same name with
        // other models.
        QFile::remove(ProgramFolder() + "USA.ezm");
        AddModel("USA", 232, c.colourModels);
        // Emptied so that every case saves as 1.tif, the name read back below.
        QDir(Images()).removeRecursively();
        Open();
        HoldScan(TiffOf(*c.page));
        Press(Qt::Key_S, Qt::ControlModifier);
        const TiffFacts saved = ReadTiff(Images() + "/1.tif");
        EXPECT_EQ(saved.width, c.page->width) << c.what;
        EXPECT_EQ(saved.height, c.page->height) << c.what;
        // The product is the number of bits for a pixel: three samples of 8 bits make 24 for
        // colour, one sample of 1 bit makes 1. The third case has colour models and a black and
        // white page, so the depth must follow the scan and not the models.
        EXPECT_EQ(saved.bitsPerSample * saved.samplesPerPixel, c.page->colour ? 24 : 1) << c.what;
        EXPECT_EQ(saved.xResolution, c.page->resolution) << c.what;
        EXPECT_EQ(saved.yResolution, c.page->resolution) << c.what;
        if (c.page->colour) {
            // Only colour is compared byte for byte, because a black and white scan is saved with
            // its margins cleared and may differ from the page.
            EXPECT_EQ(saved.rows, c.page->bytes) << c.what;
        } else {
            // In TIFF the photometric value 0 means that zero is white.
            EXPECT_EQ(saved.photometric, 0) << c.what << ": a set bit is black";
        }
    }
}

TEST_F(SaveImageTest, ABitonalScanIsSavedWithTheMarginsIdentificationCleared) {
    Page page = BitonalBillPage(582, 232, 0, 2400);
    // Written before the band is drawn, so the model knows only the bill and the band is purely a
    // flaw of the scan.
    WriteModelFor(ProgramFolder() + "USA.ezm", page, 20);
    // A dark band down the right side, well clear of the bill, as a scanner lid leaves it.
    const int stride = (page.width + 7) / 8;
    // Eight pixels share a byte and each row is rounded up to whole bytes, which gives (width + 7)
    // / 8 for the stride. The last 40 bytes of each row therefore cover the rightmost 320 pixels,
    // padding included.
    for (int y = 0; y < page.height; ++y) {
        for (int i = stride - 40; i < stride; ++i) page.bytes[y * stride + i] = 0xFF;
    }
    Open();
    HoldScan(TiffOf(page));
    Press(Qt::Key_S, Qt::ControlModifier);
    const TiffFacts saved = ReadTiff(Images() + "/1.tif");
    // An assertion and not an expectation, as the loops below index the saved rows by the page's
    // own measures.
    ASSERT_EQ(saved.rows.size(), page.bytes.size());
    int darkInBand = 0;
    for (int y = 0; y < page.height; ++y) {
        // Counts the bytes with any dark pixel left, so a failure is one number and not a line for
        // every byte.
        for (int i = stride - 40; i < stride; ++i) darkInBand += saved.rows[y * stride + i] != 0;
    }
    EXPECT_EQ(darkInBand, 0);
    // Row 100 has a light mark near the bill's left edge, where clearing stops.
    const int middle = 100 * stride + stride / 4;
    EXPECT_EQ(saved.rows[middle], 0xFF) << "the bill itself is kept";
}

// A pictures folder that cannot be made is reported with the reason of the step that
// failed, not with what a later step found missing.
TEST_F(SaveImageTest, APicturesFolderThatCannotBeMadeGivesItsOwnReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write in any folder: no permission to refuse";
    const QString locked = m_folder.path() + "/locked", pictures = locked + "/My Pictures";
    ASSERT_TRUE(QDir().mkpath(locked));
    // The owner may still enter and list the folder but can create nothing in it, so the step that
    // fails is the making of My Pictures itself, before Notaro below it is tried.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_NO_FATAL_FAILURE(OpenWithPicturesFolder(pictures));
    Press(Qt::Key_S, Qt::ControlModifier);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(m_closer.texts(), QStringList{"Sorry, the image was not saved: the folder " + pictures +
                                            " could not be made: Permission denied."});
}

TEST_F(SaveImageTest, AFailedSaveIsReportedAndNothingOnDiskIsLost) {
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    {
        // A regular file with the folder's name blocks the making of Images; the block closes it,
        // so its content is on disk before the save.
        QFile inTheWay(Images());
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.write("keep me");
    }
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_TRUE(m_closer.seen[0].text.startsWith("Sorry, the image was not saved"))
        << m_closer.seen[0].text.toStdString();
    EXPECT_TRUE(m_closer.seen[0].text.contains("Images")) << m_closer.seen[0].text.toStdString();
    EXPECT_EQ(m_closer.seen[0].title, "Notaro");
    QFile kept(Images());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The file in the way must be neither replaced nor emptied to make room for the folder.
    EXPECT_EQ(kept.readAll(), "keep me");
    // The scan is still held after a failed save, so the user can put things right and try again.
    EXPECT_TRUE(Button("saveImageButton")->isEnabled());
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
}

TEST_F(SaveImageTest, AWriterThatCannotMakeItsTemporaryFileGivesTheSystemsReason) {
    WriteModelFor(ProgramFolder() + "USA.ezm", BitonalBillPage(), 20);
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    const QByteArray previous = qgetenv("TMPDIR");
    // Set only after the scan is held, and put back right after the key press, so that nothing but
    // the save meets it. The folder named does not exist, which is where the reason "No such file
    // or directory" comes from.
    qputenv("TMPDIR", QFile::encodeName(m_folder.path() + "/missing"));
    Press(Qt::Key_S, Qt::ControlModifier);
    qputenv("TMPDIR", previous);
    const QString path = Images() + "/1.tif";
    EXPECT_EQ(m_closer.texts(), QStringList{"Sorry, the image was not saved: " + path +
                                            " could not be written: No such file or directory."});
    EXPECT_FALSE(QFile::exists(path)) << "the half-made file is taken away";
    EXPECT_TRUE(Button("saveImageButton")->isEnabled());
}

namespace {

// Every entry below folder, as paths relative to it, so that a stray file shows.
QStringList EntriesBelow(const QString& folder) {
    QStringList entries;
    // Hidden and system entries are included, so a leftover temporary file or a dangling link
    // shows up too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, and the callers compare these lists for equality.
    entries.sort();
    return entries;
}

// The user's pictures folder named in user-dirs.dirs for as long as it lives.
struct NamedPictures {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs";
    // With an empty name no file is written, which leaves the pictures folder unnamed. The file is
    // closed when the constructor returns, ready to be read by the next save.
    explicit NamedPictures(const QString& pictures) {
        QFile file(dirs);
        if (!pictures.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(QFile::encodeName("XDG_PICTURES_DIR=\"" + pictures + "\"\n"));
    }
    ~NamedPictures() { QFile::remove(dirs); }
};

}  // namespace

// An installed program whose pictures folder cannot take the image says which folder and why,
// and writes nothing anywhere else.
TEST_F(SaveImageTest, AnUnusablePicturesFolderIsNamedWithTheReasonAndNothingIsWrittenElsewhere) {
    const QString currencies = qEnvironmentVariable("XDG_DATA_HOME") + "/notaro/currencies/";
    ASSERT_TRUE(QDir().mkpath(currencies));
    WriteModelFor(currencies + "USA.ezm", BitonalBillPage(), 20);
    std::ofstream((m_folder.path() + "/a-file").toStdString()) << "x";
    m_openFolder = m_folder.path() + "/a-file/";
    const QString pictures = m_folder.path() + "/Pictures";
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* what;
        QString pictures;
        std::function<void()> prepare;
        QString said;
        // Marks the cases that rest on a permission being refused, which does not happen to the
        // superuser.
        bool needsPermissions;
    };
    const Case cases[] = {
        // Nothing can be made below a regular file, not even by the superuser.
        {"below a file", m_folder.path() + "/a-file/Pictures", [] {},
         "the folder " + m_folder.path() + "/a-file/Pictures could not be made: Not a directory", false},
        {"Notaro is a file", pictures,
         [&] {
             // These functions reach the test's variables by reference, which holds because they
             // are called only inside this test.
             QDir().mkpath(pictures);
             std::ofstream((pictures + "/Notaro").toStdString()) << "x";
         },
         pictures + "/Notaro is not a folder", false},
        {"a pictures folder without write access", pictures,
         [&] {
             QDir().mkpath(pictures);
             QFile::setPermissions(pictures, QFile::ReadOwner | QFile::ExeOwner);
         },
         "the folder " + pictures + "/Notaro could not be made: Permission denied", true},
        {"a Notaro folder without write access", pictures,
         [&] {
             QDir().mkpath(pictures + "/Notaro");
             QFile::setPermissions(pictures + "/Notaro", QFile::ReadOwner | QFile::ExeOwner);
         },
         pictures + "/Notaro/1.tif could not be written: Permission denied", true},
    };
    // One dialog and one held scan serve all the cases, so the pictures folder has to be looked up
    // at each save and not once on opening.
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    for (const Case& c : cases) {
        if (c.needsPermissions && root) continue;  // the superuser writes in any folder
        const NamedPictures named(c.pictures);
        c.prepare();
        // Taken after prepare, so what the case itself set up counts as already there and only
        // what the save adds or removes makes a difference.
        const QStringList before = EntriesBelow(m_folder.path());
        m_closer.seen.clear();
        Press(Qt::Key_S, Qt::ControlModifier);
        // The table holds just the part that varies; the opening words and the final full stop are
        // added here.
        EXPECT_EQ(m_closer.texts(), QStringList{"Sorry, the image was not saved: " + c.said + "."}) << c.what;
        EXPECT_EQ(EntriesBelow(m_folder.path()), before) << c.what;
        if (QFileInfo::exists(pictures)) {
            // Write access has to come back before the removal, since entries can only be taken
            // out of a folder that may be written. The first case makes no such folder and skips
            // all this.
            QFile::setPermissions(pictures, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::setPermissions(pictures + "/Notaro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QFile::remove(pictures + "/Notaro");
            QDir(pictures).removeRecursively();
        }
    }
    QDir(currencies).removeRecursively();
}

// Without XDG_PICTURES_DIR the pictures folder is ~/Pictures; without HOME none is known, and
// nothing is written, neither in the current folder nor in the root.
TEST_F(SaveImageTest, TheHomeFolderDecidesWhenNoPicturesFolderIsNamed) {
    const QString currencies = qEnvironmentVariable("XDG_DATA_HOME") + "/notaro/currencies/";
    ASSERT_TRUE(QDir().mkpath(currencies));
    WriteModelFor(currencies + "USA.ezm", BitonalBillPage(), 20);
    std::ofstream((m_folder.path() + "/a-file").toStdString()) << "x";
    m_openFolder = m_folder.path() + "/a-file/";
    const QString home = m_folder.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    Open();
    HoldScan(TiffOf(BitonalBillPage()));
    {
        // HOME is replaced only for this one save and put back at the end of the block, before the
        // results are checked.
        const ScopedEnvironment environment{{"HOME", QFile::encodeName(home).constData()}};
        Press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(m_closer.texts(), QStringList{"TIFF File Saved: 1.tif in " + home + "/Pictures/Notaro."});
    // All three levels are listed because the home folder started empty: the save had to make
    // Pictures and Notaro as well as the file.
    EXPECT_EQ(EntriesBelow(home), (QStringList{"Pictures", "Pictures/Notaro", "Pictures/Notaro/1.tif"}));

    const QString current = QDir::currentPath();
    // With home as the current folder, a path wrongly built from an empty or relative HOME would
    // leave an entry here and show in the list compared below.
    ASSERT_TRUE(QDir::setCurrent(home));
    // The machine may have such a folder already, so its presence afterwards proves something only
    // if it was absent before.
    const bool rootHadPictures = QFileInfo::exists("/Pictures");
    // Unset, empty and relative must all count as having no home. The cast gives the braced list
    // one element type, since nullptr and a string literal would not agree on one.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        const ScopedEnvironment environment{{"HOME", value}};
        m_closer.seen.clear();
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(m_closer.texts(),
                  QStringList{"Sorry, the image was not saved: no pictures folder is known, as HOME is not set."})
            << (value ? value : "unset");
    }
    // Put back before the checks, as the current folder belongs to the whole process and later
    // tests would inherit it.
    QDir::setCurrent(current);
    // Still exactly what the first save left: a 2.tif, or a folder named relative, would mean that
    // one of the refused saves wrote something.
    EXPECT_EQ(EntriesBelow(home), (QStringList{"Pictures", "Pictures/Notaro", "Pictures/Notaro/1.tif"}));
    if (!rootHadPictures) {
        EXPECT_FALSE(QFileInfo::exists("/Pictures"));
    }
    QDir(currencies).removeRecursively();
}
