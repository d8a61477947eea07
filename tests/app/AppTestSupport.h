// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the dialog tests share: a program folder with model files, scan files written
// with libtiff, a closer for the boxes the dialog opens, and a shown dialog.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/ReaderDlg.h"
#include "tests/app/FakeScannerControl.h"
#include "tests/QtPrinters.h"

// The process's locale variables for as long as it lives, the catalogues installed for
// them as the program installs them; English again after.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* lang);
    ~ProcessLocale();
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

// Environment variables set, or unset where the value is null, for as long as it lives; as
// they were after.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> changes);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// Writes a model file with its header line and no records.
void WriteModelHeader(const QString& path, int billHeight, bool colour);

struct TestTiff {
    int width = 0;
    int height = 0;
    int bitsPerSample = 1;
    int samplesPerPixel = 1;
    int photometric = 0;  // PHOTOMETRIC_MINISWHITE
    int resolution = 300;
    int compression = 1;                 // COMPRESSION_NONE
    std::vector<std::uint8_t> rows;      // height rows of scanline bytes
    std::vector<std::uint16_t> palette;  // 3 × 256 entries for a palette image
};
void WriteTiff(const QString& path, const TestTiff& tiff);

// What a file read back with libtiff holds.
struct TiffFacts {
    int width = 0, height = 0, bitsPerSample = 0, samplesPerPixel = 0, photometric = -1;
    float xResolution = 0, yResolution = 0;
    std::vector<std::uint8_t> rows;
};
TiffFacts ReadTiff(const QString& path);

// Answers every box the dialog opens: records a message box's text and whether the wait
// cursor was still up, and presses the key it is told (Enter by default).
class ModalCloser : public QObject {
public:
    ModalCloser();
    struct Seen {
        QString title;
        QString text;
        bool waitCursor;
        QString resultBox;  // what the result box held meanwhile, if the box has one beneath
    };
    std::vector<Seen> seen;
    QStringList texts() const;
    // Menu entries to choose, in order, when a context menu opens.
    QStringList menuChoices;
    QStringList menuEntries;  // the entries of the last menu seen
    QString menuActive;       // the entry active when the last menu was first seen
    int key = 0x01000004;     // Qt::Key_Return; a letter chooses the button it underlines

private:
    void poll();
    QTimer m_timer;
    int m_menuPolls = 0;
};

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the dialog on the folder as it is now; the control starts with sources.
    void Open(std::vector<std::string> sources = {"Flatbed One", "Flatbed Two"}, bool fireSourceList = true);
    void AddModel(const QString& name, int billHeight = 232, bool colour = false);
    QString ProgramFolder() const { return m_folder.path() + QLatin1Char('/'); }

    // Presses a key on whatever has the focus, as the user would.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QWidget* Focused() const;
    QString Result() const;
    QListWidget* List(const char* objectName) const;
    QString Selected(const char* listName) const;
    QPushButton* Button(const char* objectName) const;

    QTemporaryDir m_folder;
    QString m_openFolder;                     // the folder Open gives the dialog when not the program folder
    FakeScannerControl* m_control = nullptr;  // owned by the dialog
    std::unique_ptr<CReaderDlg> m_dialog;
    ModalCloser m_closer;
};

QString StoredSetting(const char* key);
void StoreSetting(const char* key, const QString& value);
