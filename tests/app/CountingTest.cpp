// SPDX-License-Identifier: GPL-3.0-or-later
// Counting a stack of notes: the total across sequences of answers, doubtful answers left
// out, the last note taken off, and a count ended by keys, a new currency or teaching.

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "app/counting/NoteCount.h"
#include "engine/ModelFile.h"
#include "synth/Currency.h"
#include "synth/Page.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ScanPages.h"
#include "tools/DemoModels.h"

namespace {

using engine::AnswerKind;
namespace D = TwainDispId;

// One step of a count: an answer, or the last note taken off.
struct Step {
    // The test loop reads the answer member only for Answer steps; a TakeOff step carries a
    // default one that nothing looks at.
    enum { Answer, TakeOff } what;
    engine::Answer answer{};
};
Step Sure(std::int32_t id) { return {Step::Answer, {AnswerKind::Sure, id}}; }
Step Doubtful(std::int32_t id) { return {Step::Answer, {AnswerKind::Probable, id}}; }
// A refusal names no note, so the id is 0, and the sentence expected for it mentions no
// denomination.
Step Refused() { return {Step::Answer, {AnswerKind::NotIdentified, 0}}; }
Step Nothing() { return {Step::Answer, {AnswerKind::NothingFound, 0}}; }
Step TakeOff() { return {Step::TakeOff, {}}; }

// Drives NoteCount directly, without dialog, scanner or engine. Each case runs one list of steps
// on a count of its own and compares every returned sentence, so a wrong total shows at the step
// where it first appears and not only at the end.
TEST(NoteCount, PlainAnswersAreAddedAndEveryStepIsSaidWithTheTotal) {
    const struct {
        const char* what;
        std::vector<Step> steps;
        // One sentence for each step, in the same order; total is what remains after the last
        // step.
        std::vector<QString> said;
        std::int64_t total;
    } cases[] = {
        {"notes of three denominations",
         {Sure(20), Sure(5), Sure(100)},
         {"20. Total 20.", "5. Total 25.", "100. Total 125."},
         125},
        {"a doubtful note is not added",
         {Sure(20), Doubtful(50), Sure(5)},
         {"20. Total 20.", "Probably a 50, not counted, scan it again. Total 20.", "5. Total 25."},
         25},
        {"refusals add nothing",
         {Refused(), Sure(10), Nothing()},
         {"Sorry, the bill could not be identified. Total 0.", "10. Total 10.",
          "Sorry, there wasn't anything to identify. Total 10."},
         10},
        {"the last added note comes off, not the last answer",
         {Sure(20), Sure(5), Doubtful(100), TakeOff(), TakeOff(), TakeOff()},
         {"20. Total 20.", "5. Total 25.", "Probably a 100, not counted, scan it again. Total 25.",
          "5 taken off. Total 20.", "20 taken off. Total 0.", "Nothing to take off. Total 0."},
         0},
        // Far past what a 32-bit total holds, and said without a thousands separator.
        {"large notes",
         {Sure(2000000000), Sure(2000000000), Sure(1000)},
         {"2000000000. Total 2000000000.", "2000000000. Total 4000000000.", "1000. Total 4000001000."},
         4000001000},
    };
    for (const auto& c : cases) {
        NoteCount count;
        EXPECT_EQ(count.Start(), "Counting. Total 0.") << c.what;
        // Must be an ASSERT: the loop below indexes said by the step's number, so a case with a
        // sentence too few would read past its end.
        ASSERT_EQ(c.steps.size(), c.said.size()) << c.what;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // The conditional runs just one of the two calls, so each step changes the count once.
            EXPECT_EQ(step.what == Step::Answer ? count.Answer(step.answer) : count.TakeOff(), c.said[i])
                << c.what << ", step " << i;
        }
        EXPECT_EQ(count.Total(), c.total) << c.what;
        // QString::number writes plain digits without separators, so the large case expects "Total
        // 4000001000. Counting ended."
        EXPECT_EQ(count.End(), "Total " + QString::number(c.total) + ". Counting ended.") << c.what;
        EXPECT_FALSE(count.Active()) << c.what;
        // A new count starts from nothing.
        EXPECT_EQ(count.Start(), "Counting. Total 0.") << c.what;
        // Shows that Start dropped the notes as well as the sum. After 20, 5 and 100, a list that
        // was kept would give "100 taken off" here, even with the total back at 0.
        EXPECT_EQ(count.TakeOff(), "Nothing to take off. Total 0.") << c.what;
    }
}

TEST(NoteCount, EverySentenceIsInTheUsersLanguage) {
    // Named so that it lives to the end of the test; an unnamed temporary would be gone before the
    // first sentence is asked for.
    const ProcessLocale german("de_DE.UTF-8");
    NoteCount count;
    EXPECT_EQ(count.Start(), "Zählung läuft. Summe 0.");
    EXPECT_EQ(count.Answer({AnswerKind::Sure, 20}), "20. Summe 20.");
    EXPECT_EQ(count.Answer({AnswerKind::Probable, 5}),
              "Wahrscheinlich 5, nicht gezählt, bitte noch einmal scannen. Summe 20.");
    // The doubtful 5 came last but was never added, so the 20 comes off and leaves 0.
    EXPECT_EQ(count.TakeOff(), "20 abgezogen. Summe 0.");
    EXPECT_EQ(count.End(), "Summe 0. Zählung beendet.");
}

// The demo currency's corner models, twice under two names, and its bills as the dialog's
// scanner would deliver them.
class CountingDialogTest : public DialogTest {
protected:
    // The order matters: the base fixture first, then the model files and the stored currency, and
    // Open only after them, so that the dialog finds all of it in place when it starts.
    void SetUp() override {
        DialogTest::SetUp();
        const std::optional<tools::DemoModels> demo =
            tools::MakeDemoModels(synth::DemoCurrency(), false, NOTARO_DEMO_ALLOWANCE);
        ASSERT_TRUE(demo);
        const std::optional<std::string> models = engine::EncodeModelFile(demo->header, demo->corners.records);
        ASSERT_TRUE(models);
        // Both files hold the same bytes, so a bill reads the same under either name and a change
        // of currency alters nothing but the choice. Each QFile closes at the end of its turn,
        // which writes its contents out before Open.
        for (const char* name : {"Lumen.ezm", "Other.ezm"}) {
            QFile file(ProgramFolder() + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(models->data(), static_cast<qint64>(models->size()));
        }
        StoreSetting("Currency", "Lumen");
        Open();
        // The event is raised inside the Acquire call itself, so the tests need no wait between
        // pressing Enter and reading the answer.
        m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    }
    // Enter with this bill on the glass (0: nothing); what the box then says.
    QString Scan(int denomination) {
        synth::PageOptions o = synth::DefaultPageOptions(synth::DemoCurrency(), false);
        // 0 is no denomination, so 20 fills the field. The choice between bill and blank page
        // below tests the parameter, not this field.
        o.denomination = denomination ? denomination : 20;
        o.offsetX = 6;
        o.offsetY = 4;
        const synth::Page page = denomination ? synth::RenderBillPage(synth::DemoCurrency(), o) : synth::BlankPage(o);
        const QString path = m_folder.path() + "/scan.tif";
        WriteTiff(path, TiffOf({page.width, page.height, page.resolution, false, page.pixels}));
        // Has to be set before Enter is pressed, because the event fires during that key press.
        // Each scan overwrites the same file and the same entry.
        m_control->answers[D::ImageFileName] = Variant::Bstr(path.toStdString());
        Press(Qt::Key_Return);
        return Result();
    }
    QString Key(int key) {
        Press(key, Qt::ControlModifier);
        return Result();
    }
};

// Walks through one whole session, where every expected total depends on the steps before it: 20 +
// 5 = 25, less 5 is 20, plus 100 is 120.
TEST_F(CountingDialogTest, TheKeysCountAStackTakeANoteOffAndEndTheCount) {
    EXPECT_EQ(Scan(20), "20") << "no total before a count";
    EXPECT_EQ(Key(Qt::Key_Backspace), "Not counting. Ctrl+N starts a count.");
    EXPECT_EQ(Key(Qt::Key_N), "Counting. Total 0.");
    EXPECT_EQ(Scan(20), "20. Total 20.");
    EXPECT_EQ(Scan(5), "5. Total 25.");
    EXPECT_EQ(Scan(0), "Sorry, the bill could not be identified. Total 25.");
    // The blank page scanned in between added nothing, so the last counted note is still the 5.
    EXPECT_EQ(Key(Qt::Key_Backspace), "5 taken off. Total 20.");
    EXPECT_EQ(Scan(100), "100. Total 120.");
    EXPECT_EQ(Key(Qt::Key_R), "100. Total 120.") << "Ctrl+R leaves the box as it is";
    // Waits with the event loop running, since the focus may return only after the key press has
    // been handled.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == m_dialog->resultEdit(); }))
        << "the focus comes back to the box, which makes the reader say it";
    // The key that started the count also ends it, and the closing sentence repeats the total.
    EXPECT_EQ(Key(Qt::Key_N), "Total 120. Counting ended.");
    EXPECT_EQ(Scan(5), "5");
    // Everything was said in the result box; no message box came up.
    EXPECT_EQ(m_closer.texts(), QStringList());
}

TEST_F(CountingDialogTest, AnotherCurrencyEndsTheCountBeforeAnythingIsScanned) {
    EXPECT_EQ(Key(Qt::Key_N), "Counting. Total 0.");
    EXPECT_EQ(Scan(50), "50. Total 50.");
    Press(Qt::Key_C, Qt::AltModifier);
    Press(Qt::Key_Down);
    ASSERT_EQ(Selected("currencyList"), "Other");
    // Drops what the scan of the 50 recorded, so that the check below sees only calls made by the
    // next Enter.
    m_control->calls.clear();
    // This Enter is spent on ending the count. The total it reports, 50, belongs to the currency
    // that was left.
    EXPECT_EQ(Scan(20), "Another currency was chosen, so counting ended. Total 50.");
    EXPECT_TRUE(m_control->calls.empty()) << "nothing was scanned";
    // The box takes the focus from the list once the window has handled the key.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Focused() == m_dialog->resultEdit(); }));
    EXPECT_EQ(Scan(20), "20") << "the next Enter scans with the new currency";
    // SetUp stored Lumen, so this value can only come from the choice made in the list.
    EXPECT_EQ(StoredSetting("Currency"), "Other");
}

TEST_F(CountingDialogTest, TheMenuStartsAndEndsTheCountAndTeachingEndsItFirst) {
    // Queued before the key that opens the menu. The ampersand marks the access key and is part of
    // the entry's text, so the choice must contain it to match.
    m_closer.menuChoices = {"Start cou&nting"};
    Press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Result(), "Counting. Total 0.");
    EXPECT_EQ(Scan(10), "10. Total 10.");
    m_closer.menuChoices = {"End cou&nting"};
    Press(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(Result(), "Total 10. Counting ended.");
    EXPECT_TRUE(m_closer.menuEntries.contains("End cou&nting")) << m_closer.menuEntries.join(", ").toStdString();
    EXPECT_EQ(Key(Qt::Key_N), "Counting. Total 0.");
    // Ctrl+T during a count only ends it; the empty list of box texts below confirms that nothing
    // else opened.
    EXPECT_EQ(Key(Qt::Key_T), "Total 0. Counting ended.") << "no form opens while a count runs";
    EXPECT_EQ(m_closer.texts(), QStringList());
}

// The real engine's doubtful answer is heard as such, and the total stays.
TEST_F(DialogTest, ADoubtfulAnswerIsNotCounted) {
    const Page bitonal = BitonalBillPage();
    // The model is made for the very page that is scanned afterwards, and written before Open so
    // that the dialog can load it.
    WriteDoubtfulModelFor(ProgramFolder() + "USA.ezm", bitonal, 20);
    const QString scan = m_folder.path() + "/scan.tif";
    WriteTiff(scan, TiffOf(bitonal));
    Open();
    m_control->answers[D::ImageFileName] = Variant::Bstr(scan.toStdString());
    m_control->onAcquire = [this] { m_control->Fire(D::ImageAcquiredEvent); };
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    EXPECT_EQ(Result(), "Probably a 20, not counted, scan it again. Total 0.");
}

}  // namespace
