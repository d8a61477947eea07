// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching a currency by keyboard: the fields, every step said in the result box, a
// refused scan asked for again, Escape skipping a second bill or stopping, and the model
// file written into the user's folder and chosen, never replacing one unasked; the
// feature file beside it names a bill laid away from the corner, and features that cannot be
// saved take an earlier currency's away. The files are made off the dialog's thread: the
// window answers meanwhile, and a teaching stopped then writes nothing.

#include <sys/resource.h>

#include <csignal>
#include <algorithm>
#include <deque>
#include <optional>
#include <functional>
#include <tuple>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThreadPool>

#include "app/teaching/TeachingJob.h"
#include "app/accessibility/BoxReading.h"
#include "app/teaching/TeachingForm.h"
#include "engine/ModelFile.h"
#include "features/FeatureFile.h"
#include "modelmaking/Calibration.h"
#include "recognition/Recognition.h"
#include "scanner/dispatch/TwainInterface.h"
#include "synth/Page.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"

namespace {

namespace D = TwainDispId;

struct Fields {
    QString name, denominations, widths, heights;
    bool colour = false;
};

// The test currency's bills, 5.82 x 2.32 inches: what a user measures as 148 x 59 mm.
const Fields kTestmark{"Testmark", "5, 20", "148", "59"};

QString UserFolder() { return qEnvironmentVariable("XDG_DATA_HOME") + "/notaro/currencies/"; }

QString Lay(int value, const char* face, const char* edge, bool second = false) {
    if (second)
        return QString(
                   "Lay a second %1 %2 in the top-left corner of the glass, its %3 edge against the top, and "
                   "press Enter, or Escape if you have no second %1.")
            .arg(value)
            .arg(face, edge);
    return QString("Lay a %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter.")
        .arg(value)
        .arg(face, edge);
}

// The four views of one bill in the order the dialog asks for them.
struct View {
    int side, orient;
    const char *face, *edge;
};
constexpr View kViews[] = {
    {0, 0, "face up", "top"}, {0, 1, "face up", "bottom"}, {1, 0, "face down", "top"}, {1, 1, "face down", "bottom"}};

synth::Page BillPage(const synth::Currency& currency, int value, int side, int orient, std::uint32_t seed = 0,
                     bool colour = false) {
    synth::PageOptions options = synth::DefaultPageOptions(currency, colour);
    options.denomination = value;
    options.side = side;
    options.orient = orient;
    if (seed) {  // a second bill: worn, and not quite where the first lay
        options.seed = seed;
        options.noise = 0.01;
        options.offsetX = 6;
        options.offsetY = 4;
    }
    return synth::RenderBillPage(currency, options);
}

// A bill laid two inches along the glass and a little down, slightly turned: past what
// the corners name, for the feature file's second look.
synth::Page OffCornerPage(int value, int side, int orient, bool colour = false) {
    synth::PageOptions options = synth::DefaultPageOptions(synth::StandardCurrency(), colour);
    options.denomination = value;
    options.side = side;
    options.orient = orient;
    options.offsetX = 2 * options.resolution;
    options.offsetY = options.resolution / 10;
    options.skewDegrees = 2;
    options.seed = 4242;
    options.noise = 0.01;
    return synth::RenderBillPage(synth::StandardCurrency(), options);
}

TestTiff TiffOf(const synth::Page& page) {
    return TiffOf(Page{page.width, page.height, page.resolution, page.colour, page.pixels});
}

// Runs actions on the teaching fields, one at a time, whenever they are the window in
// front (a message box they open comes first and is the closer's).
class FieldsDriver : public QObject {
public:
    FieldsDriver() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* fields = qobject_cast<TeachingForm*>(QApplication::activeModalWidget());
            if (!fields || !fields->isActiveWindow() || !QApplication::focusWidget() || m_actions.empty() || m_busy)
                return;
            m_busy = true;
            QTimer::singleShot(0, fields, [this, fields] {
                auto action = std::move(m_actions.front());
                m_actions.pop_front();
                action(*fields);
                m_busy = false;
            });
        });
        m_timer.start();
    }
    void Then(std::function<void(TeachingForm&)> action) { m_actions.push_back(std::move(action)); }
    bool Done() const { return m_actions.empty(); }

private:
    QTimer m_timer;
    std::deque<std::function<void(TeachingForm&)>> m_actions;
    bool m_busy = false;
};

// Holds every thread of the pool the dialog makes a currency on, so that the making waits
// behind it until released: what a currency of many bills takes, made certain.
class PoolHold {
public:
    PoolHold() : m_held(TeachingJob::Pool().maxThreadCount()) {
        for (int i = 0; i < m_held; ++i) TeachingJob::Pool().start([this] { m_go.acquire(); });
    }
    ~PoolHold() {
        Release();
        TeachingJob::Pool().waitForDone();
    }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;
    void Release() {
        m_go.release(m_held);
        m_held = 0;
    }

private:
    int m_held;
    QSemaphore m_go;
};

// While it lives, no file can grow past `bytes`, as on a full disk: writes past it fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Set() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};

// Through the window, as the window system delivers keys, so that mnemonics work.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(key), modifiers);
}

// Types the fields from the first, as the user would, and presses Enter.
void Fill(TeachingForm&, const Fields& f) {
    QTest::keyClicks(QApplication::focusWidget(), f.name);
    Key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), f.denominations);
    Key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), f.widths);
    Key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), f.heights);
    if (f.colour) {  // to black and white, chosen at first, and on to colour
        Key(Qt::Key_Tab);
        Key(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "teachColour");
    }
    Key(Qt::Key_Return);
}

class TeachTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + "/notaro").removeRecursively();
        AddModel("USA");
        OpenScanningPages();
    }

    // The dialog, each scan its next page.
    void OpenScanningPages() {
        Open();
        m_control->onAcquire = [this] {
            ASSERT_FALSE(m_pages.empty()) << "a scan the test did not expect";
            const QString path = m_folder.path() + QString("/scan-%1.tif").arg(m_scans++);
            WriteTiff(path, TiffOf(m_pages.front()));
            m_pages.pop_front();
            m_control->answers[D::ImageFileName] = Variant::Bstr(path.toStdString());
            m_control->Fire(D::ImageAcquiredEvent);
        };
    }

    // Ctrl+T with the fields filled in and accepted.
    void Teach(const Fields& fields) {
        m_driver.Then([fields](TeachingForm& dialog) { Fill(dialog, fields); });
        Press(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(m_driver.Done());
    }

    // Enter on the page; the sentence the result box says after it.
    QString Scan(synth::Page page) {
        m_pages.push_back(std::move(page));
        Press(Qt::Key_Return);
        EXPECT_TRUE(m_pages.empty()) << "Enter did not scan";
        EXPECT_EQ(Focused(), m_dialog->resultEdit());
        return Result();
    }

    // Scans the four views of one bill, each said to be found and followed by the next
    // step; the last one's sentence is returned whole.
    QString ScanViews(int value, std::uint32_t seed, const QString& after, bool colour = false) {
        QString said;
        for (std::size_t i = 0; i < 4; ++i) {
            said = Scan(BillPage(synth::StandardCurrency(), value, kViews[i].side, kViews[i].orient, seed, colour));
            if (i < 3) {
                EXPECT_EQ(said, "Found. " + Lay(value, kViews[i + 1].face, kViews[i + 1].edge, seed != 0))
                    << value << " view " << i;
            }
        }
        EXPECT_EQ(said, after);
        return said;
    }

    // The result box says first that the currency is being made, and what it says once made
    // is returned.
    QString Made(const QString& making) {
        EXPECT_EQ(Result(), making);
        // Generous: under the sanitizers the making is many times slower. The answer that
        // comes with no key is read out anew: the focus goes back to the box.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Result() != making && Focused() == m_dialog->resultEdit(); }, 300000));
        EXPECT_EQ(Focused(), m_dialog->resultEdit());
        return Result();
    }

    FieldsDriver m_driver;
    std::deque<synth::Page> m_pages;
    int m_scans = 0;
};

engine::LoadedCurrency LoadTaught(const QString& name) {
    return engine::LoadCurrency((UserFolder() + name + ".ezm").toStdString());
}

features::LoadedFeatures LoadTaughtFeatures(const QString& name) {
    return features::LoadFeatureFile((UserFolder() + name + ".ezf").toStdString());
}

// What the taught currency's corners alone make of a page: the second look is needed
// only where they refuse it.
bool CornersName(const engine::Currency& currency, synth::Page page) {
    return recognition::CornersOnly(currency,
                                    {page.pixels.data(), page.colour, page.resolution, page.width, page.height})
        .Named();
}

}  // namespace

TEST_F(TeachTest, EveryStepIsSaidAndTheCurrencyIsSavedAndChosen) {
    Teach(kTestmark);
    EXPECT_EQ(Result(), Lay(5, "face up", "top"));

    // The scan covers the stated bill with its allowance (2.82 inches), and the strip below.
    const Variant bottom = Variant::R8(11.69 - (282 * 0.01 + 0.5));
    m_control->calls.clear();
    // A bill of another size is refused with the reason, and the step asked again.
    const synth::Currency small{"Small", 400, 180, {5, 20}};
    EXPECT_EQ(Scan(BillPage(small, 5, 0, 0)),
              "The bill found is not 148 by 59 millimetres. " + Lay(5, "face up", "top"));
    bool boxSet = false;
    for (const DispatchCall& call : m_control->calls)
        if (call.kind == DispatchCall::Set && call.dispid == D::BottomMargin) boxSet = call.value == bottom;
    EXPECT_TRUE(boxSet) << "the scan's bottom margin";

    ScanViews(5, 0, "Found. " + Lay(5, "face up", "top", true));
    // No second 5: Escape passes over it.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Result(), Lay(20, "face up", "top"));
    EXPECT_TRUE(m_closer.seen.empty()) << m_closer.texts().join("\n").toStdString();
    ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
    ScanViews(20, 77, "Making the currency Testmark...");
    EXPECT_EQ(Made("Making the currency Testmark..."), "The currency Testmark is ready.");
    EXPECT_TRUE(m_dialog->isVisible());

    const engine::LoadedCurrency taught = LoadTaught("Testmark");
    ASSERT_TRUE(taught.currency) << engine::Describe(taught.failure);
    // The stated size with the allowance, the size check on; a 5 has one scan of each
    // view, so the default threshold.
    EXPECT_EQ(taught.currency->params.billwidth, 633);
    EXPECT_EQ(taught.currency->params.billheight, 282);
    EXPECT_EQ(taught.currency->params.sizecheck, 1);
    EXPECT_EQ(taught.currency->params.threshold, engine::DefaultParams().threshold);
    EXPECT_EQ(taught.currency->records.size(), (4u + 8u) * 4u);
    EXPECT_EQ(Selected("currencyList"), "Testmark");
    EXPECT_EQ(StoredSetting("Currency"), "Testmark");

    // The feature file beside it holds every view scanned, and is tied to this model.
    const features::LoadedFeatures taughtFeatures = LoadTaughtFeatures("Testmark");
    ASSERT_TRUE(taughtFeatures.set) << features::Describe(taughtFeatures.failure);
    EXPECT_EQ(taughtFeatures.set->views.size(), 4u + 8u);
    EXPECT_EQ(taughtFeatures.set->modelDigest, taught.digest);

    // The next Enter identifies with it, with the corners and, for a bill laid away
    // from the corner, with the features.
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 20, 1, 0, 991)), "20");
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 5, 0, 1, 992)), "5");
    for (const auto& [value, side, orient] : {std::tuple{20, 0, 1}, std::tuple{5, 1, 0}}) {
        ASSERT_FALSE(CornersName(*taught.currency, OffCornerPage(value, side, orient))) << value;
        EXPECT_EQ(Scan(OffCornerPage(value, side, orient)), QString::number(value));
    }
}

TEST_F(TeachTest, TwoBillsOfEveryViewAreCalibrated) {
    Teach({"Pair", "2, 10", "148", "59", false});
    ScanViews(2, 0, "Found. " + Lay(2, "face up", "top", true));
    ScanViews(2, 31, "Found. " + Lay(10, "face up", "top"));
    ScanViews(10, 0, "Found. " + Lay(10, "face up", "top", true));
    ScanViews(10, 32, "Making the currency Pair...");
    EXPECT_EQ(Made("Making the currency Pair..."), "The currency Pair is ready.");
    const engine::LoadedCurrency taught = LoadTaught("Pair");
    ASSERT_TRUE(taught.currency);
    const std::vector<int> tried = modelmaking::CalibrationThresholds();
    EXPECT_NE(std::find(tried.begin(), tried.end(), taught.currency->params.threshold), tried.end())
        << "threshold " << taught.currency->params.threshold << " was not chosen by the calibration";
}

// Notes of two sizes are one currency: the model states the larger, the feature file
// each denomination's own, and each note is named at its own size.
TEST_F(TeachTest, NotesOfTwoSizesAreOneCurrencyNamedEachAtItsOwnSize) {
    const synth::Currency small{"Small", 480, 200, {5}};
    Teach({"Twosize", "5, 20", "122, 148", "51, 59", false});
    for (std::size_t i = 0; i < 4; ++i) {
        const QString next = i < 3 ? Lay(5, kViews[i + 1].face, kViews[i + 1].edge) : Lay(5, "face up", "top", true);
        EXPECT_EQ(Scan(BillPage(small, 5, kViews[i].side, kViews[i].orient)), "Found. " + next) << i;
    }
    Press(Qt::Key_Escape);
    ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Made("Making the currency Twosize..."), "The currency Twosize is ready.");

    const engine::LoadedCurrency taught = LoadTaught("Twosize");
    ASSERT_TRUE(taught.currency) << engine::Describe(taught.failure);
    EXPECT_EQ(taught.currency->params.billwidth, 633);
    EXPECT_EQ(taught.currency->params.billheight, 282);
    EXPECT_EQ(taught.currency->params.sizecheck, 1) << "each note's edges are located at its own size";
    const features::LoadedFeatures taughtFeatures = LoadTaughtFeatures("Twosize");
    ASSERT_TRUE(taughtFeatures.set) << features::Describe(taughtFeatures.failure);
    const std::vector<features::BillSize> sizes = {{5, 530, 251}, {20, 633, 282}};
    EXPECT_EQ(taughtFeatures.set->sizes, sizes);

    EXPECT_EQ(Scan(BillPage(small, 5, 1, 1, 993)), "5");
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 20, 0, 1, 994)), "20");
}

TEST_F(TeachTest, AnExistingCurrencyIsReplacedOnlyWhenTheUserSaysSo) {
    QDir().mkpath(UserFolder());
    QFile old(UserFolder() + "Testmark.ezm");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("9354 582 232 4 10 10 0 33\r\n");
    old.close();
    QFile oldFeatures(UserFolder() + "Testmark.ezf");
    ASSERT_TRUE(oldFeatures.open(QIODevice::WriteOnly));
    oldFeatures.write("an earlier currency's features");
    oldFeatures.close();
    const Fields one{"Testmark", "20", "148", "59", false};
    const QString question = "You already have a currency named Testmark. Replace it with the one you teach now?";

    // Enter on the question is No: the fields stay, with the name to change.
    m_driver.Then([one](TeachingForm& dialog) { Fill(dialog, one); });
    m_driver.Then([this, question](TeachingForm& dialog) {
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>("teachName"));
        EXPECT_EQ(m_closer.texts(), QStringList{question});
        Key(Qt::Key_Escape);
    });
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(m_driver.Done());
    EXPECT_EQ(Result(), "Press enter to identify a bill.");
    EXPECT_EQ(LoadTaught("Testmark").currency->records.size(), 0u);
    EXPECT_EQ(LoadTaughtFeatures("Testmark").failure, features::FileFailure::NotAFeatureFile);

    // Yes: the teaching goes on, and its end replaces the file.
    m_closer.seen.clear();
    m_closer.key = Qt::Key_Y;
    Teach(one);
    EXPECT_EQ(m_closer.texts(), QStringList{question});
    m_closer.key = Qt::Key_Return;
    ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Made("Making the currency Testmark..."), "The currency Testmark is ready.");
    EXPECT_EQ(LoadTaught("Testmark").currency->records.size(), 16u);
    const features::LoadedFeatures replaced = LoadTaughtFeatures("Testmark");
    ASSERT_TRUE(replaced.set) << features::Describe(replaced.failure);
    EXPECT_EQ(replaced.set->views.size(), 4u);
    EXPECT_EQ(Scan(OffCornerPage(20, 1, 1)), "20");
}

TEST_F(TeachTest, NewFeaturesThatCannotBeSavedTakeTheOldOnesAway) {
    // An earlier currency's features would not match the new model: with the new ones
    // not written, the corners alone answer rather than those.
    QDir().mkpath(UserFolder());
    QFile oldFeatures(UserFolder() + "Testmark.ezf");
    ASSERT_TRUE(oldFeatures.open(QIODevice::WriteOnly));
    oldFeatures.write("an earlier currency's features");
    oldFeatures.close();
    QFile old(UserFolder() + "Testmark.ezm");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("9354 582 232 4 10 10 0 33\r\n");
    old.close();

    m_closer.key = Qt::Key_Y;  // replace it
    Teach({"Testmark", "20", "148", "59", false});
    m_closer.key = Qt::Key_Return;
    ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
    {
        PoolHold hold;
        Press(Qt::Key_Escape);
        ASSERT_EQ(Result(), "Making the currency Testmark...");
        // Room for the model of 16 records, not for the features of four views.
        const FileSizeLimit full(32 * 1024);
        ASSERT_TRUE(full.Set());
        hold.Release();
        EXPECT_EQ(Made("Making the currency Testmark..."), "The currency Testmark is ready.");
    }
    EXPECT_EQ(LoadTaught("Testmark").currency->records.size(), 16u);
    EXPECT_FALSE(QFile::exists(UserFolder() + "Testmark.ezf"));
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 20, 1, 1, 5)), "20");
}

TEST_F(TeachTest, EscapeOnAFirstBillAsksAndStoppingLosesNothingSaved) {
    Teach({"Once", "20", "148", "59", false});
    ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
    Press(Qt::Key_Escape);
    ASSERT_EQ(Made("Making the currency Once..."), "The currency Once is ready.");

    Teach({"Twice", "5", "148", "59", false});
    Scan(BillPage(synth::StandardCurrency(), 5, 0, 0));
    const QString question = "Stop teaching Twice? Its scans are dropped; the currencies you have stay as they are.";
    // Enter is No: the step is said again.
    Press(Qt::Key_Escape);
    EXPECT_EQ(m_closer.texts(), QStringList{question});
    EXPECT_EQ(Result(), Lay(5, "face up", "bottom"));
    m_closer.seen.clear();
    m_closer.key = Qt::Key_Y;
    Press(Qt::Key_Escape);
    m_closer.key = Qt::Key_Return;
    EXPECT_EQ(m_closer.texts(), QStringList{question});
    EXPECT_EQ(Result(), "Teaching Twice was stopped. Press enter to identify a bill.");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(QFile::exists(UserFolder() + "Twice.ezm"));
    EXPECT_EQ(LoadTaught("Once").currency->records.size(), 16u);
    EXPECT_EQ(Selected("currencyList"), "Once");
    // Out of the teaching, Enter identifies again and Escape closes.
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 20, 1, 1, 5)), "20");
}

TEST_F(TeachTest, WhileTheFilesAreMadeTheWindowAnswersAndStoppingWritesNothing) {
    const QString stop = "Stop teaching %1? Its scans are dropped; the currencies you have stay as they are.";
    // Enter says the sentence again and scans nothing; Escape asks, and No goes on.
    {
        Teach({"Slow", "20", "148", "59", false});
        ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
        PoolHold hold;
        Press(Qt::Key_Escape);
        ASSERT_EQ(Result(), "Making the currency Slow...");
        Press(Qt::Key_Return);
        EXPECT_EQ(Result(), "Making the currency Slow...");
        EXPECT_EQ(m_scans, 4) << "Enter scanned while the files were made";
        Press(Qt::Key_Escape);
        EXPECT_EQ(m_closer.texts(), QStringList{stop.arg("Slow")});
        EXPECT_EQ(Result(), "Making the currency Slow...");
        hold.Release();
        EXPECT_EQ(Made("Making the currency Slow..."), "The currency Slow is ready.");
        EXPECT_EQ(LoadTaught("Slow").currency->records.size(), 16u);
    }
    // Stopped by Escape, by closing the window, or the dialog gone: the result that comes
    // afterwards is dropped, nothing written.
    for (const char* how : {"Escape", "close", "destroyed"}) {
        m_closer.seen.clear();
        OpenScanningPages();
        const QString name = QString("Dropped") + how;
        Teach({name, "20", "148", "59", false});
        ScanViews(20, 0, "Found. " + Lay(20, "face up", "top", true));
        {
            PoolHold hold;
            Press(Qt::Key_Escape);
            ASSERT_EQ(Result(), "Making the currency " + name + "...") << how;
            m_closer.key = Qt::Key_Y;
            if (how == std::string("Escape")) {
                Press(Qt::Key_Escape);
                EXPECT_EQ(Result(), "Teaching " + name + " was stopped. Press enter to identify a bill.");
                EXPECT_EQ(m_closer.texts(), QStringList{stop.arg(name)});
            } else if (how == std::string("close")) {
                m_dialog->close();
                EXPECT_FALSE(m_dialog->isVisible());
                EXPECT_EQ(m_closer.texts(), QStringList{stop.arg(name)});
            } else {
                m_dialog.reset();
            }
            m_closer.key = Qt::Key_Return;
        }
        QTest::qWait(50);  // the finished job's signal, had anyone kept it
        EXPECT_FALSE(QFile::exists(UserFolder() + name + ".ezm")) << how;
        EXPECT_FALSE(QFile::exists(UserFolder() + name + ".ezf")) << how;
        if (m_dialog && m_dialog->isVisible()) {
            EXPECT_EQ(Result(), "Teaching " + name + " was stopped. Press enter to identify a bill.");
        }
    }
    EXPECT_EQ(LoadTaught("Slow").currency->records.size(), 16u);
}

// Every focus arrival on the result box, every departure to the window and every new
// text of the box, with the box's text then.
class FocusLog : public QObject {
public:
    enum Kind { ToBox, ToWindow, NewText };
    FocusLog(QLineEdit* box, QWidget* window) : m_box(box), m_window(window) {
        m_clock.start();
        box->installEventFilter(this);
        window->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { Add(NewText); });
    }
    struct Entry {
        Kind kind;
        qint64 ms;
        QString text;
    };
    std::vector<Entry> entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && (watched == m_box || watched == m_window))
            Add(watched == m_box ? ToBox : ToWindow);
        return QObject::eventFilter(watched, event);
    }

private:
    void Add(Kind kind) { entries.push_back({kind, m_clock.elapsed(), m_box->text()}); }
    QLineEdit* m_box;
    QWidget* m_window;
    QElapsedTimer m_clock;
};

// The teaching ended by Escape, its files made at once or only after a while: the ready
// sentence, which no key brings, is read by a whole bounce after it was set (the focus
// leaving and coming back with no new text meanwhile: a text changed while the focus is
// away makes Orca take the box back silently); the focus never leaves the box before the
// reader had the time to take the last arrival or text, so no two bounces overlap.
TEST_F(TeachTest, TheReadySentenceIsReadAnewByOneBounceAtATime) {
    for (const bool slow : {false, true}) {
        const std::string name = slow ? "Later" : "AtOnce";
        OpenScanningPages();
        Teach({QString::fromStdString(name), "5", "148", "59", false});
        ScanViews(5, 0, "Found. " + Lay(5, "face up", "top", true));
        FocusLog log(m_dialog->resultEdit(), m_dialog.get());
        const QString ready = "The currency " + QString::fromStdString(name) + " is ready.";
        {
            std::optional<PoolHold> hold;
            if (slow) hold.emplace();
            Press(Qt::Key_Escape);
            EXPECT_EQ(Result(), "Making the currency " + QString::fromStdString(name) + "...");
            // Held past the first bounce's return.
            if (slow) QTest::qWait(BoxReading::kAwayAfterChange + 3 * BoxReading::kSettle);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Result() == ready && m_dialog->boxReading()->Idle(); }, 300000))
            << name;
        EXPECT_EQ(Focused(), m_dialog->resultEdit()) << name;
        const auto& e = log.entries;
        ASSERT_GE(e.size(), 3u) << name;
        // Ends: the ready text, later the focus away, then back, nothing between.
        const std::size_t last = e.size() - 1;
        EXPECT_EQ(e[last].kind, FocusLog::ToBox) << name;
        EXPECT_EQ(e[last].text, ready) << name;
        EXPECT_EQ(e[last - 1].kind, FocusLog::ToWindow) << name;
        const auto readyAt = std::find_if(e.begin(), e.end(), [&](const auto& x) { return x.text == ready; });
        EXPECT_LT(readyAt - e.begin(), static_cast<std::ptrdiff_t>(last - 1)) << name << ": set before the bounce";
        qint64 busy = -1;  // the last arrival or new text
        for (const FocusLog::Entry& entry : e) {
            if (entry.kind == FocusLog::ToWindow) {
                if (busy >= 0) {
                    EXPECT_GE(entry.ms - busy, BoxReading::kSettle - 20) << name << ": left too soon";
                }
            } else {
                busy = entry.ms;
            }
        }
        if (slow) {
            EXPECT_GE(std::count_if(e.begin(), e.end(), [](const auto& x) { return x.kind == FocusLog::ToWindow; }), 2)
                << "the making is read, and the ready sentence when it comes";
        }
    }
}

TEST_F(TeachTest, FieldsThatCannotBeUsedAreRefusedWithTheReason) {
    const struct {
        Fields fields;
        const char* field;  // where the focus goes back
        QString message;
    } cases[] = {
        {{"", "5", "148", "59"},
         "teachName",
         "Please give the currency a name, without a slash and not starting with a dot."},
        {{"a/b", "5", "148", "59"},
         "teachName",
         "Please give the currency a name, without a slash and not starting with a dot."},
        {{"X", "5, 5", "148", "59"},
         "teachDenominations",
         "Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50."},
        {{"X", "five", "148", "59"},
         "teachDenominations",
         "Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50."},
        {{"X", "5, 10, 20", "148, 150", "59"},
         "teachWidths",
         "Please give the width in millimetres, between 20 and 300: one for all bills, or one per denomination."},
        {{"X", "5", "1480", "59"},
         "teachWidths",
         "Please give the width in millimetres, between 20 and 300: one for all bills, or one per denomination."},
        {{"X", "5", "148", ""},
         "teachHeights",
         "Please give the height in millimetres, between 20 and 300: one for all bills, or one per denomination."},
    };
    for (const auto& c : cases) {
        m_closer.seen.clear();
        m_driver.Then([&c](TeachingForm& dialog) { Fill(dialog, c.fields); });
        m_driver.Then([&c](TeachingForm& dialog) {
            EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(c.field)) << c.message.toStdString();
            Key(Qt::Key_Escape);
        });
        Press(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(m_driver.Done());
        EXPECT_EQ(m_closer.texts(), QStringList{c.message}) << c.fields.name.toStdString();
        EXPECT_EQ(Result(), "Press enter to identify a bill.");
    }
    EXPECT_FALSE(QDir(UserFolder()).exists());
}

TEST_F(TeachTest, TheMenuAndTheHelpOfferTeaching) {
    m_closer.menuChoices = QStringList{"&Teach a currency..."};
    m_driver.Then([](TeachingForm& dialog) {
        // The fields open on the name, each named for the screen reader by its label.
        EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>("teachName"));
        const QStringList names = {"Currency name", "Denominations, for example 5, 10, 20, 50",
                                   "Bill width in millimetres, one for all or one per denomination",
                                   "Bill height in millimetres, one for all or one per denomination"};
        QStringList seen;
        for (const char* field : {"teachName", "teachDenominations", "teachWidths", "teachHeights"})
            seen << dialog.findChild<QLineEdit*>(field)->accessibleName();
        EXPECT_EQ(seen, names);
        // A filled field is read whole when the focus comes back to it: one attribute run
        // over its text, as the result box has.
        QLineEdit* widths = dialog.findChild<QLineEdit*>("teachWidths");
        widths->setText("149");
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(widths);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_NE(field->editableTextInterface(), nullptr);
        EXPECT_EQ(field->text(QAccessible::Name), names[2]);
        for (int offset : {0, 2, 3}) {
            int start = -1, end = -1;
            field->textInterface()->attributes(offset, &start, &end);
            EXPECT_EQ(std::pair(start, end), std::pair(0, 3)) << "at " << offset;
        }
        // F1 tells what the form wants, and the focus goes back to the field.
        widths->setFocus();
        Key(Qt::Key_F1);
        EXPECT_EQ(QApplication::focusWidget(), widths);
        Key(Qt::Key_Escape);
    });
    Press(Qt::Key_Menu);
    EXPECT_TRUE(m_closer.menuEntries.contains("&Teach a currency...")) << m_closer.menuEntries.join(", ").toStdString();
    EXPECT_TRUE(m_driver.Done()) << "the entry did not open the fields";
    EXPECT_EQ(Focused(), m_dialog->resultEdit());
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_EQ(m_closer.seen[0].title, "Teach a currency");
    EXPECT_TRUE(m_closer.seen[0].text.startsWith("Give the currency's name, its denominations separated by commas"))
        << m_closer.seen[0].text.toStdString();

    m_closer.seen.clear();
    Press(Qt::Key_F1);
    ASSERT_EQ(m_closer.seen.size(), 1u);
    EXPECT_TRUE(m_closer.seen[0].text.contains("Ctrl+T: teach Notaro a currency from your own bills."));
}

TEST_F(TeachTest, ClosingTheWindowWhileTeachingAsksFirst) {
    Teach({"Closing", "5", "148", "59", false});
    ScanViews(5, 0, "Found. " + Lay(5, "face up", "top", true));
    // Not taken for Escape, which would pass over the second bill.
    m_dialog->close();
    EXPECT_EQ(m_closer.texts(),
              QStringList{"Stop teaching Closing? Its scans are dropped; the currencies you have stay as they are."});
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(Result(), "Found. " + Lay(5, "face up", "top", true)) << "the step stays";
    m_closer.key = Qt::Key_Y;
    m_dialog->close();
    m_closer.key = Qt::Key_Return;
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_FALSE(QFile::exists(UserFolder() + "Closing.ezm"));
}

TEST_F(TeachTest, AColourCurrencyIsScannedAndSavedInColour) {
    Teach({"Tinted", "10", "148", "59", true});
    m_control->calls.clear();
    ScanViews(10, 0, "Found. " + Lay(10, "face up", "top", true), true);
    std::vector<Variant> pixelTypes, resolutions;
    for (const DispatchCall& call : m_control->calls) {
        if (call.kind != DispatchCall::Set) continue;
        if (call.dispid == D::PixelType) pixelTypes.push_back(call.value);
        if (call.dispid == D::Resolution) resolutions.push_back(call.value);
    }
    EXPECT_EQ(pixelTypes, std::vector<Variant>(4, Variant::I4(2)));
    EXPECT_EQ(resolutions, std::vector<Variant>(4, Variant::I2(100)));
    Press(Qt::Key_Escape);
    ASSERT_EQ(Made("Making the currency Tinted..."), "The currency Tinted is ready.");
    const engine::LoadedCurrency taught = LoadTaught("Tinted");
    ASSERT_TRUE(taught.currency);
    EXPECT_EQ(taught.currency->params.colour, 1);
    EXPECT_EQ(Scan(BillPage(synth::StandardCurrency(), 10, 1, 1, 0, true)), "10");
    ASSERT_FALSE(CornersName(*taught.currency, OffCornerPage(10, 0, 0, true)));
    EXPECT_EQ(Scan(OffCornerPage(10, 0, 0, true)), "10");
}

TEST_F(TeachTest, ABillOfAnotherSizeIsRefusedOnAnyPage) {
    // The bill is measured where it lies, not from the page: a small bill on a whole
    // A4 page is as wrong as on a page cut to it, and the right bill on a whole page fits.
    const synth::Currency small{"Small", 400, 180, {5, 20}};
    const auto onPage = [](const synth::Currency& currency, bool wholePage) {
        synth::PageOptions options = synth::DefaultPageOptions(currency, false);
        options.denomination = 5;
        if (wholePage) options.pageHeight = 1169 * options.resolution / 100;
        return synth::RenderBillPage(currency, options);
    };
    const QString again = Lay(5, "face up", "top");
    const struct {
        const synth::Currency& currency;
        bool wholePage;
        QString said;
    } cases[] = {
        {small, false, "The bill found is not 148 by 59 millimetres. " + again},
        {small, true, "The bill found is not 148 by 59 millimetres. " + again},
        {synth::StandardCurrency(), true, "Found. " + Lay(5, "face up", "bottom")},
    };
    Teach({"Sizes", "5", "148", "59", false});
    for (const auto& c : cases)
        EXPECT_EQ(Scan(onPage(c.currency, c.wholePage)), c.said) << c.currency.name << " whole page " << c.wholePage;
}

TEST_F(TeachTest, UnderAGermanLocaleTheStepsAreGerman) {
    const ProcessLocale german("de_DE.UTF-8");
    OpenScanningPages();
    Teach({"Einmal", "20", "148", "59", false});
    const QString first = QString::fromUtf8(
        "Legen Sie einen Geldschein zu 20 mit der Vorderseite nach oben in die obere linke Ecke der Glasplatte, "
        "die obere Kante oben, und drücken Sie die Eingabetaste.");
    EXPECT_EQ(Result(), first);
    const synth::Currency small{"Small", 400, 180, {20}};
    EXPECT_EQ(Scan(BillPage(small, 20, 0, 0)),
              QString::fromUtf8("Der gefundene Geldschein ist nicht 148 mal 59 Millimeter groß. ") + first);
    for (const View& view : kViews) Scan(BillPage(synth::StandardCurrency(), 20, view.side, view.orient));
    EXPECT_EQ(Result(), QString::fromUtf8(
                            "Gefunden. Legen Sie einen zweiten Geldschein zu 20 mit der Vorderseite nach oben in die "
                            "obere linke Ecke der Glasplatte, die obere Kante oben, und drücken Sie die Eingabetaste, "
                            "oder Esc, wenn Sie keinen zweiten zu 20 haben."));
    Press(Qt::Key_Escape);
    EXPECT_EQ(Made(QString::fromUtf8("Die Währung Einmal wird erstellt...")),
              QString::fromUtf8("Die Währung Einmal ist bereit."));
    EXPECT_EQ(LoadTaught("Einmal").currency->records.size(), 16u);
}

TEST_F(TeachTest, EachLanguagesShortcutLettersReachTheirOwnField) {
    for (const char* lang : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        const ProcessLocale locale(lang);
        Open();
        // The menu's letters are told apart too.
        Press(Qt::Key_Menu);
        QSet<int> menuLetters;
        for (const QString& entry : m_closer.menuEntries)
            menuLetters.insert(QKeySequence::mnemonic(entry)[0].toCombined());
        EXPECT_EQ(menuLetters.size(), m_closer.menuEntries.size())
            << lang << ": " << m_closer.menuEntries.join(", ").toStdString();

        m_driver.Then([lang](TeachingForm& dialog) {
            auto* form = dialog.findChild<QFormLayout*>();
            std::vector<std::pair<QWidget*, QString>> controls;
            // The choices first: a button's letter presses it for a moment, and Escape
            // while it is down only lets it up.
            for (const char* name : {"teachColour", "teachBitonal"}) {
                auto* choice = dialog.findChild<QRadioButton*>(name);
                controls.emplace_back(choice, choice->text());
            }
            for (const char* name : {"teachName", "teachDenominations", "teachWidths", "teachHeights"}) {
                auto* field = dialog.findChild<QLineEdit*>(name);
                controls.emplace_back(field, qobject_cast<QLabel*>(form->labelForField(field))->text());
            }
            QSet<int> letters;
            for (const auto& [control, text] : controls) {
                const QKeySequence letter = QKeySequence::mnemonic(text);
                EXPECT_FALSE(letter.isEmpty()) << lang << ": " << text.toStdString();
                if (letter.isEmpty()) continue;
                letters.insert(letter[0].toCombined());
                Key(letter[0].key() & ~Qt::KeyboardModifierMask, Qt::AltModifier);
                EXPECT_EQ(QApplication::focusWidget(), control) << lang << ": " << text.toStdString();
            }
            EXPECT_EQ(letters.size(), static_cast<qsizetype>(controls.size())) << lang;
            Key(Qt::Key_Escape);
        });
        Press(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(m_driver.Done()) << lang;
    }
}

// Without a home, and without XDG_DATA_HOME, no folder is the user's: teaching says so before
// any bill is scanned, rather than saving into a shared data folder or the current one.
TEST_F(TeachTest, WithoutAUserFolderTeachingDoesNotBeginAndNothingIsWritten) {
    const QString shared = qEnvironmentVariable("XDG_DATA_DIRS");
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    const QStringList before = QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString idle = Result();
    bool fieldsOpened = false;
    m_driver.Then([&fieldsOpened](TeachingForm& dialog) {
        fieldsOpened = true;
        dialog.reject();
    });
    {
        const ScopedEnvironment environment{{"HOME", nullptr}, {"XDG_DATA_HOME", nullptr}};
        Press(Qt::Key_T, Qt::ControlModifier);
    }
    QDir::setCurrent(current);
    EXPECT_EQ(m_closer.texts(), QStringList{"Sorry, no currency can be taught: no folder for your currencies is "
                                            "known, as HOME is not set."});
    EXPECT_FALSE(fieldsOpened);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFileInfo::exists(shared + "/notaro"));
    EXPECT_FALSE(QFileInfo::exists(UserFolder()));
    EXPECT_EQ(Result(), idle) << "teaching has not begun";
}
