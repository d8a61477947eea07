// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/AppTestSupport.h"

#include <cstdlib>
#include <iterator>

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <tiffio.h>

#include "app/AboutDlg.h"
#include "app/ReaderSettings.h"
#include "scanner/dispatch/TwainInterface.h"
#include "text/Language.h"

// Puts small model and TIFF files on disk, opens the dialog over a fake scanner and plays the
// user's part with key presses. A test adds its models, calls Open, then presses keys and reads
// the widgets back. Boxes and menus that open on the way block the pressing call in their own
// event loop, where a timer in ModalCloser finds them, records what they show and presses a key to
// end them. The environment guards save variables on construction and put them back on
// destruction.
void WriteModelHeader(const QString& path, int billHeight, bool colour) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // With a height of 232 and no colour the line reads 9354 582 232 4 10 10 0 33.
    file.write(QStringLiteral("9354 582 %1 4 10 10 %2 33\r\n").arg(billHeight).arg(colour ? 1 : 0).toLatin1());
}

void WriteTiff(const QString& path, const TestTiff& tiff) {
    TIFF* out = TIFFOpen(QFile::encodeName(path).constData(), "w");
    ASSERT_NE(out, nullptr);
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(tiff.width));
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(tiff.height));
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(tiff.bitsPerSample));
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(tiff.samplesPerPixel));
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, static_cast<std::uint16_t>(tiff.photometric));
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, static_cast<std::uint16_t>(tiff.compression));
    // As many rows per strip as the image has, so the whole image is one strip.
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(tiff.height));
    TIFFSetField(out, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(out, TIFFTAG_XRESOLUTION, static_cast<float>(tiff.resolution));
    TIFFSetField(out, TIFFTAG_YRESOLUTION, static_cast<float>(tiff.resolution));
    if (!tiff.palette.empty()) {
        // libtiff takes the three channels as separate tables, which lie here one after the other
        // at 0, 256 and 512. It copies them, so the local vector may end with this block.
        std::vector<std::uint16_t> map = tiff.palette;
        TIFFSetField(out, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
    }
    // The row length follows from the data: 8 bytes for 4 rows give 2 bytes a row. The height must
    // not be zero, and the result must equal libtiff's scanline size, since that is how much each
    // write reads.
    const std::size_t stride = tiff.rows.size() / static_cast<std::size_t>(tiff.height);
    for (int row = 0; row < tiff.height; ++row) {
        // A copy, because TIFFWriteScanline takes a buffer it may change and the caller's rows are
        // const.
        std::vector<std::uint8_t> line(tiff.rows.begin() + static_cast<std::ptrdiff_t>(row * stride),
                                       tiff.rows.begin() + static_cast<std::ptrdiff_t>((row + 1) * stride));
        ASSERT_EQ(TIFFWriteScanline(out, line.data(), static_cast<std::uint32_t>(row), 0), 1);
    }
    TIFFClose(out);
}

// A file that cannot be opened gives the default facts, with width 0 and photometric -1.
// Photometric also stays -1 when the file lacks that tag.
TiffFacts ReadTiff(const QString& path) {
    TiffFacts facts;
    TIFF* in = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!in) return facts;
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, samples = 0, photometric = 0;
    TIFFGetField(in, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(in, TIFFTAG_IMAGELENGTH, &height);
    // The defaulted getter fills in the TIFF default of 1 when the tag is absent.
    TIFFGetFieldDefaulted(in, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(in, TIFFTAG_SAMPLESPERPIXEL, &samples);
    if (TIFFGetField(in, TIFFTAG_PHOTOMETRIC, &photometric)) facts.photometric = photometric;
    TIFFGetField(in, TIFFTAG_XRESOLUTION, &facts.xResolution);
    TIFFGetField(in, TIFFTAG_YRESOLUTION, &facts.yResolution);
    facts.width = static_cast<int>(width);
    facts.height = static_cast<int>(height);
    facts.bitsPerSample = bits;
    facts.samplesPerPixel = samples;
    // The scanline size counts packed bytes, so rows comes back in the layout TestTiff::rows has
    // and the two can be compared directly.
    const auto line = static_cast<std::size_t>(TIFFScanlineSize(in));
    facts.rows.resize(line * height);
    for (std::uint32_t row = 0; row < height; ++row) TIFFReadScanline(in, facts.rows.data() + row * line, row, 0);
    TIFFClose(in);
    return facts;
}

ModalCloser::ModalCloser() {
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

QStringList ModalCloser::texts() const {
    QStringList all;
    for (const Seen& s : seen) all << s.text;
    return all;
}

void ModalCloser::poll() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        // A menu opens with an entry active a moment after it shows; wait for it, so
        // that the entry active first is known.
        if (!menu->activeAction() && m_menuPolls++ < 20) return;
        // Polls 1 to 20 without an active entry return early, about 100 ms in all; the next goes
        // on and records an empty menuActive. The reset gives the next menu its full wait.
        m_menuPolls = 0;
        menuActive = menu->activeAction() ? menu->activeAction()->text() : QString();
        menuEntries.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            menuEntries << action->text();
            // Texts are compared with their ampersand, so a choice is written as "&Copy".
            if (!menuChoices.isEmpty() && action->text() == menuChoices.front()) chosen = action;
        }
        // Each menu uses up one choice, found or not. An empty string matches no named entry and
        // so stands for closing this menu with Escape.
        if (!menuChoices.isEmpty()) menuChoices.pop_front();
        if (chosen) menu->setActiveAction(chosen);
        // Later, not inside this timer's call: the chosen entry may open a box of its own,
        // and a timer is not run again while it is still running.
        QTimer::singleShot(0, menu,
                           [menu, chosen] { QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape); });
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // A letter clicks its button after a delay that another press would start again.
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        // The mark sits on the box itself, so a later box gets its own press. Returning here also
        // keeps the same box from being recorded at every poll.
        if (letter && box->property("notaroPressed").toBool()) return;
        if (letter) box->setProperty("notaroPressed", true);
        const QLineEdit* beneath =
            box->parentWidget() ? box->parentWidget()->findChild<QLineEdit*>(QStringLiteral("resultEdit")) : nullptr;
        // Recorded before the key is sent, while the box and the wait cursor are still as the user
        // would see them.
        seen.push_back({box->windowTitle(), box->text(), QApplication::overrideCursor() != nullptr,
                        beneath ? beneath->text() : QString()});
        QTest::keyClick(box, static_cast<Qt::Key>(key));
    } else if (auto* about = qobject_cast<CAboutDlg*>(modal)) {
        // The About box is closed with Return whatever key is set, and its text is left empty.
        seen.push_back({about->windowTitle(), QString(), QApplication::overrideCursor() != nullptr, QString()});
        QTest::keyClick(about, Qt::Key_Return);
    }
}

// A key that is not stored reads as an empty string.
QString StoredSetting(const char* key) {
    QSettings settings(ReaderSettings::FilePath(), QSettings::IniFormat);
    return settings.value(QLatin1String(key)).toString();
}

void StoreSetting(const char* key, const QString& value) {
    QSettings settings(ReaderSettings::FilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
}

void DialogTest::SetUp() {
    ASSERT_TRUE(m_folder.isValid());
    QFile::remove(ReaderSettings::FilePath());
    QFile::remove(ReaderSettings::OldFilePath());
}

void DialogTest::TearDown() {
    m_dialog.reset();
    // Checked only after the dialog is gone, as its destruction may still restore the cursor. The
    // expectation does not end the function, so the loop below clears what is left for the next
    // test.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor outlived the dialog";
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void DialogTest::Open(std::vector<std::string> sources, bool fireSourceList) {
    auto control = std::make_unique<FakeScannerControl>();
    control->sources = std::move(sources);
    control->answers[TwainDispId::PageLength] = Variant::R8(11.69);
    control->answers[TwainDispId::Ready] = Variant::Bool(true);
    // Taken before the ownership moves into the dialog; the pointer is good only as long as that
    // dialog lives.
    m_control = control.get();
    // The models are process-wide: the old dialog lets go of them before the new one loads.
    m_dialog.reset();
    m_dialog =
        std::make_unique<CReaderDlg>(std::move(control), m_openFolder.isEmpty() ? ProgramFolder() : m_openFolder);
    m_dialog->show();
    m_dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    // Without this a test can fire the event itself, and look at the dialog before the sources are
    // known.
    if (fireSourceList) {
        m_control->Fire(TwainDispId::SourceListReadyEvent);
        // The focus rests on the window a moment so the screen reader reads the box anew.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return m_dialog->boxReading()->Idle() && QApplication::focusWidget() != m_dialog.get(); }, 5000));
    }
}

void DialogTest::AddModel(const QString& name, int billHeight, bool colour) {
    WriteModelHeader(ProgramFolder() + name + QStringLiteral(".ezm"), billHeight, colour);
}

QWidget* DialogTest::Focused() const { return QApplication::focusWidget(); }

void DialogTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    // Through the window, as the window system delivers keys: shortcuts and the Menu key
    // are handled on that way in.
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window has the keyboard focus";
    ASSERT_NE(Focused(), nullptr) << "nothing has the keyboard focus";
    // If the key opens a modal box, this returns only once m_closer has dealt with it.
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    // A box that opened and closed meanwhile hands the activation back a little later.
    if (m_dialog && m_dialog->isVisible()) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_dialog.get(), 2000));
    }
}

QString DialogTest::Result() const { return m_dialog->resultEdit()->text(); }

QListWidget* DialogTest::List(const char* objectName) const {
    return m_dialog->findChild<QListWidget*>(QLatin1String(objectName));
}

// Gives the first selected row only, or an empty string when none is selected.
QString DialogTest::Selected(const char* listName) const {
    const QList<QListWidgetItem*> items = List(listName)->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
}

QPushButton* DialogTest::Button(const char* objectName) const {
    return m_dialog->findChild<QPushButton*>(QLatin1String(objectName));
}

ProcessLocale::ProcessLocale(const char* lang) {
    for (const char* name : kNames) {
        const char* value = std::getenv(name);
        m_saved.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("LANG", lang, 1);
    // Comes after the variables are changed, so that the new LANG is the one in force. The other
    // three would take precedence over it and are therefore unset.
    text::InstallTranslations();
}

ProcessLocale::~ProcessLocale() {
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (m_saved[i])
            ::setenv(kNames[i], m_saved[i]->c_str(), 1);
        else
            ::unsetenv(kNames[i]);
    }
    // This lookup answers null for every name, so the variables just restored have no say in the
    // language.
    text::InstallTranslations([](const char*) -> const char* { return nullptr; });
}

ScopedEnvironment::ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> changes) {
    for (const auto& [name, value] : changes) {
        const char* was = std::getenv(name);
        // Copied into a string, because the pointer from getenv may not outlive the setenv below.
        m_saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
}

ScopedEnvironment::~ScopedEnvironment() {
    // Backwards, so that a name given twice ends at its first value: with A at x, changes to 1 and
    // then 2 save x and 1, and undoing them sets 1, then x.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
}
