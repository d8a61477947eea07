// SPDX-License-Identifier: GPL-3.0-or-later
// What a low-vision user sees, at whatever scaling the process runs with (the suite runs
// these at 1×, 2× and 3× on screens of their own): the result box's whole text, wrapped,
// the window and its boxes within the screen, a thick frame around the focused control
// of every window, and lists that show their neighbouring rows.

#include <cstdlib>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

#include "app/AboutDlg.h"
#include "app/accessibility/ChoiceList.h"
#include "app/base/DialogText.h"
#include "app/widgets/LongMessage.h"
#include "app/accessibility/FocusFrame.h"
#include "app/widgets/ResultBox.h"
#include "app/teaching/TeachingForm.h"
#include "tests/app/AppTestSupport.h"
#include "text/AnswerText.h"

namespace {

class LowVisionTest : public DialogTest {
protected:
    ResultBox* Box() const { return static_cast<ResultBox*>(m_dialog->resultEdit()); }

    // Shows the text and waits until the box and its window have taken its size.
    void Show(const QString& text) {
        Box()->setText(text);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Box()->height() == Box()->sizeHint().height(); }, 2000));
        QTest::qWait(20);
    }
};

// The texts of the box in the language installed now: answers, the scanner sentences
// and every kind of teaching step.
QStringList BoxTexts() {
    return {text::AnswerSentence(0, 3, 90),
            text::AnswerSentence(0, 3, 20),
            text::AnswerSentence(0, 0, 0),
            DialogText::PressEnter(),
            DialogText::StillLooking(),
            DialogText::LayBill(100, 1, 1),
            DialogText::LaySecondBill(100, 1, 1),
            DialogText::Found(DialogText::LayBill(20, 0, 0)),
            DialogText::WrongSize(156, 66, DialogText::LayBill(20, 0, 0)),
            DialogText::ReadyButAlike(QStringLiteral("Lumen Colour")),
            DialogText::SaveAgain()};
}

// The longest texts the box holds: a refusal of a scan joined to the request for a second
// bill of the widest denomination, and the longest messages about a currency or a count.
QStringList LongestBoxTexts() {
    const QString second = DialogText::LaySecondBill(10000, 1, 1);
    const QString name = QStringLiteral("Lumen Colour");
    return {
        DialogText::LooksLike(10000, second),
        DialogText::WrongSize(156, 66, second),
        DialogText::BlankCorners(second),
        DialogText::NoBillFound(second),
        DialogText::Found(second),
        DialogText::FeaturesNotLoaded(name),
        DialogText::CurrencyNotLoaded(name, DialogText::ModelFileProblem(engine::LoadFailure::HeaderValueOutOfRange)),
        DialogText::NotCounted(text::AnswerSentence(0, 10000, 20), 1234567),
        DialogText::CountingEndedByCurrency(1234567),
        DialogText::StopQuestion(name),
        DialogText::Stopped(name),
        DialogText::NotReplaced(name)};
}

// The window and everything it draws lie on the screen.
void ExpectOnScreen(const QWidget& window, const std::string& what) {
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), available.width()) << what;
    EXPECT_LE(window.frameGeometry().height(), available.height()) << what;
    EXPECT_LE(window.minimumWidth(), available.width()) << what << ": cannot be narrowed to fit";
}

// The box's picture, in device pixels, and how many device pixels a logical one is.
QImage Picture(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

bool RowHasInk(const QImage& image, int y, int left, int right, QRgb ink) {
    for (int x = left; x < right; ++x) {
        if (qGray(image.pixel(x, y)) < qGray(ink) + 60) return true;
    }
    return false;
}

}  // namespace

TEST_F(LowVisionTest, TheResultBoxShowsItsWholeTextWrapped) {
    for (const char* lang : {"en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        ProcessLocale locale(lang);
        AddModel("USA");
        Open();
        const qreal ratio = Box()->devicePixelRatioF();
        for (const QString& text : BoxTexts() + LongestBoxTexts()) {
            Show(text);
            const std::string what = std::string(lang) + ": " + text.toStdString();
            const QRect area = Box()->TextRect();
            ASSERT_TRUE(Box()->rect().contains(area)) << what;
            // Laid out apart from the box, at its font and width, the text fits its room.
            const QFontMetrics metrics(Box()->font());
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
            EXPECT_LE(needed.width(), area.width()) << what;
            EXPECT_LE(needed.height(), area.height() + 1) << what;
            // A smaller type's lines are a fraction of a pixel apart from whole ones.
            const qreal line = QFontMetricsF(Box()->font()).lineSpacing();
            const int lines = std::max(1, int((needed.height() + metrics.leading()) / line + 0.5));

            // And it is drawn there: ink on the first line and on the last, none below.
            const QImage picture = Picture(*Box());
            const QRgb ink = Box()->palette().color(QPalette::Text).rgb();
            const auto inkIn = [&](qreal top, qreal bottom) {
                for (int y = int(top * ratio); y < int(bottom * ratio) && y < picture.height(); ++y) {
                    if (RowHasInk(picture, y, int(area.left() * ratio), int(area.right() * ratio), ink)) return true;
                }
                return false;
            };
            EXPECT_TRUE(inkIn(area.top(), area.top() + line)) << what << ": the first line";
            EXPECT_TRUE(inkIn(area.top() + (lines - 1) * line, area.top() + lines * line)) << what << ": the last line";
            // A glyph's tail may reach a pixel or two past its line; a line more is all ink.
            EXPECT_FALSE(inkIn(area.top() + lines * line + line / 4, area.bottom())) << what << ": below the text";
        }
    }
}

TEST_F(LowVisionTest, TheWindowAndItsBoxesFitTheScreen) {
    for (const char* lang : {"en_GB.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        ProcessLocale locale(lang);
        AddModel("USA");
        Open();
        ExpectOnScreen(*m_dialog, std::string(lang) + ": at the start");
        // Back to an answer after the longest texts, too.
        const QStringList ordinary = BoxTexts();
        for (const QString& text : ordinary + LongestBoxTexts() + ordinary.mid(0, 1)) {
            Show(text);
            const std::string what = std::string(lang) + ": " + text.toStdString();
            ExpectOnScreen(*m_dialog, what);
            // Only a text too long for the screen is shown smaller.
            if (ordinary.contains(text)) {
                EXPECT_EQ(Box()->TypeScale(), ResultBox::kTypeScale) << what;
            }
            // The lists below the box stay in the window's view, and so on the screen.
            for (const char* name : {"currencyList", "scannerList"}) {
                const QWidget* list = List(name);
                const QRect inWindow(list->mapTo(m_dialog.get(), QPoint(0, 0)), list->size());
                EXPECT_TRUE(m_dialog->rect().contains(inWindow)) << what << ": " << name;
            }
        }

        TeachingForm form(ProgramFolder(), m_dialog.get());
        form.show();
        QTest::qWait(20);
        ExpectOnScreen(form, std::string(lang) + ": the teaching form");
        for (QRadioButton* choice : form.findChildren<QRadioButton*>()) {
            // Wrapped, the choice's text keeps to its button.
            const QFontMetrics metrics(choice->font());
            const QRect needed = metrics.boundingRect(QRect(0, 0, choice->width(), 100000),
                                                      Qt::TextWordWrap | Qt::TextShowMnemonic, choice->text());
            EXPECT_LE(needed.height(), choice->height()) << lang << ": " << choice->text().toStdString();
        }
        form.hide();

        for (const QString& text : {DialogText::Help(), DialogText::TeachIntro(), DialogText::BadWidths()}) {
            QMessageBox box(QMessageBox::NoIcon, CReaderDlg::ApplicationName(), text, QMessageBox::Ok, m_dialog.get());
            FitLongMessage(box);
            box.setWindowModality(Qt::NonModal);  // out of the test's box closer's way
            box.show();
            QTest::qWait(20);
            ExpectOnScreen(box, std::string(lang) + ": " + text.toStdString());
        }
        CAboutDlg about(m_dialog.get());
        about.show();
        QTest::qWait(20);
        ExpectOnScreen(about, std::string(lang) + ": About");
    }
}

namespace {

// The frame of the control's window is drawn in its colour around the control, on every
// side, and leaves the control's own face alone.
void ExpectFramed(QWidget* control, const std::string& what) {
    QWidget* window = control->window();
    const FocusFrame* frame = FocusFrame::Of(window);
    ASSERT_NE(frame, nullptr) << what;
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Framed() == control && frame->isVisible(); }, 2000))
        << what << " framed " << (frame->Framed() ? frame->Framed()->metaObject()->className() : "none") << " focus "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    const qreal ratio = window->devicePixelRatioF();
    const QImage picture = Picture(*window);
    const QRgb colour = frame->Colour().rgb();
    const int t = frame->Thickness();
    const QRect inner(control->mapTo(window, QPoint(0, 0)), control->size());
    const QPoint centre = inner.center();
    const struct {
        const char* side;
        QPoint at;
    } sides[] = {
        {"left", {inner.left() - t / 2 - 1, centre.y()}},
        {"right", {inner.right() + t / 2 + 1, centre.y()}},
        {"top", {centre.x(), inner.top() - t / 2 - 1}},
        {"bottom", {centre.x(), inner.bottom() + t / 2 + 1}},
    };
    for (const auto& side : sides) {
        const QPoint device(int(side.at.x() * ratio), int(side.at.y() * ratio));
        EXPECT_EQ(picture.pixel(device), colour) << what << ", " << side.side;
    }
    EXPECT_GE(t * ratio, 3) << what;
    // Just inside the control's corner, where neither its text nor the frame lies.
    EXPECT_NE(picture.pixel(int((inner.left() + 1) * ratio), int((inner.top() + 1) * ratio)), colour)
        << what << ": its face";
}

}  // namespace

TEST_F(LowVisionTest, EveryWindowFramesItsFocusedControl) {
    AddModel("USA");
    Open();
    Button("saveImageButton")->setEnabled(true);
    for (const char* name :
         {"okButton", "cancelButton", "resultEdit", "currencyList", "scannerList", "saveImageButton"}) {
        QWidget* control = m_dialog->findChild<QWidget*>(QLatin1String(name));
        control->setFocus();
        ExpectFramed(control, name);
    }

    TeachingForm form(ProgramFolder(), m_dialog.get());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const char* name :
         {"teachName", "teachDenominations", "teachWidths", "teachHeights", "teachBitonal", "teachColour"}) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        control->setFocus();
        ExpectFramed(control, std::string("the form's ") + name);
    }
    for (QPushButton* button : form.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>()) {
        button->setFocus();
        ExpectFramed(button, "the form's " + button->text().toStdString());
    }
    form.hide();

    QMessageBox box(QMessageBox::NoIcon, CReaderDlg::ApplicationName(), DialogText::Help(), QMessageBox::Ok,
                    m_dialog.get());
    FitLongMessage(box);
    box.setWindowModality(Qt::NonModal);  // out of the test's box closer's way
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.button(QMessageBox::Ok)->setFocus();
    ExpectFramed(box.button(QMessageBox::Ok), "the help's OK");
    box.hide();

    CAboutDlg about(m_dialog.get());
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    ExpectFramed(about.findChild<QPushButton*>("okButton"), "About's OK");
}

TEST_F(LowVisionTest, TheListsShowThreeRowsAndTheFrameDiffersFromTheChosenRow) {
    for (const char* name : {"EUR", "GBP", "USA", "Yen", "Lumen"}) AddModel(name);
    Open({"Flatbed One"});
    for (const char* name : {"currencyList", "scannerList"}) {
        QListWidget* list = List(name);
        const int row = list->sizeHintForRow(0);
        EXPECT_GE(list->viewport()->height(), ChoiceList::kShownRows * row) << name;
    }
    // The chosen currency among its neighbours.
    QListWidget* currencies = List("currencyList");
    ASSERT_EQ(Selected("currencyList"), "USA");
    const int chosen = currencies->currentRow();
    int inView = 0;
    for (int row = 0; row < currencies->count(); ++row) {
        if (currencies->viewport()->rect().contains(currencies->visualItemRect(currencies->item(row)))) ++inView;
    }
    EXPECT_GE(inView, ChoiceList::kShownRows);
    EXPECT_TRUE(currencies->viewport()->rect().contains(currencies->visualItemRect(currencies->item(chosen))));

    // Focused, the list is framed in a colour the chosen row is not drawn in.
    currencies->setFocus();
    ExpectFramed(currencies, "the currency list");
    const qreal ratio = m_dialog->devicePixelRatioF();
    const QImage picture = Picture(*m_dialog);
    const QRect item = currencies->visualItemRect(currencies->item(chosen));
    // Right of the item's text, where only its background is.
    const QPoint background =
        currencies->viewport()->mapTo(m_dialog.get(), QPoint(item.right() - 3, item.center().y()));
    const QColor selection = picture.pixelColor(int(background.x() * ratio), int(background.y() * ratio));
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The style shades the selection a little.
    EXPECT_LE(distance(selection, currencies->palette().color(QPalette::Active, QPalette::Highlight)), 12);
    EXPECT_GE(distance(selection, m_dialog->focusFrame()->Colour()), 200);
}

// Also the picture of the window the software centres show: NOTARO_SCREENSHOT_DIR names
// where it goes (scripts/update-screenshot.sh).
TEST_F(LowVisionTest, TheWindowWithAnAnswer) {
    AddModel("USA");
    Open();
    Show(text::AnswerSentence(0, 20, 90));
    ExpectOnScreen(*m_dialog, "with an answer");
    const QString folder = qEnvironmentVariable("NOTARO_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    const QString name = QStringLiteral("%1/notaro-main-%2x.png").arg(folder).arg(m_dialog->devicePixelRatioF());
    EXPECT_TRUE(m_dialog->grab().save(name)) << name.toStdString();
}
