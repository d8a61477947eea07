// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered choices: where they are kept, the earlier file taken over once, and a settings
// file that is not one refused at once rather than waited on or read whole.

#include <chrono>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/ReaderSettings.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace S = ReaderSettings;

class ReaderSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        for (const QString& path : {S::FilePath(), S::OldFilePath()}) {
            const QFileInfo info(path);
            if (info.isDir() && !info.isSymLink()) {
                QDir(path).removeRecursively();
            } else {
                QFile::remove(path);
            }
        }
    }

    static void Write(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // ReadOrRemember, which must answer without anyone writing into a FIFO; if it waits, the
    // FIFO is opened for writing and closed, so that the test ends and says so.
    static QString ReadBounded(const QString& fifo) {
        auto answer = std::async(std::launch::async, [] { return S::ReadOrRemember(S::kCurrency, "USA"); });
        if (answer.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the settings waited on " << fifo.toStdString();
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        return answer.get();
    }
};

}  // namespace

TEST_F(ReaderSettingsTest, KeptBesideThePresetsAndReadBack) {
    EXPECT_EQ(S::FilePath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/notaro/notaro.conf");
    EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "USA");
    S::Store(S::kCurrency, "Lumen");
    EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "Lumen");
    EXPECT_EQ(QSettings(S::FilePath(), QSettings::IniFormat).value(S::kCurrency).toString(), "Lumen");
    EXPECT_FALSE(QFileInfo::exists(S::OldFilePath()));
}

TEST_F(ReaderSettingsTest, TheEarlierFileIsTakenOverOnce) {
    Write(S::OldFilePath(), "[General]\nCurrency=Lumen Colour\nScanSource=Acme FlatScan 200\nOther=kept out\n");
    EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "Lumen Colour");
    EXPECT_EQ(S::ReadOrRemember(S::kScanSource, "none"), "Acme FlatScan 200");
    const QSettings taken(S::FilePath(), QSettings::IniFormat);
    EXPECT_EQ(taken.allKeys(), (QStringList{"Currency", "ScanSource"}));
    // Once there is a file of its own, the earlier one is read no more.
    Write(S::OldFilePath(), "[General]\nCurrency=Changed\n");
    S::Store(S::kCurrency, "Lumen");
    EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "Lumen");
}

TEST_F(ReaderSettingsTest, WhatIsNotASettingsFileIsRefusedAtOnceAndLeftAlone) {
    const QByteArray huge(static_cast<int>(S::kMaxFileBytes) + 1, 'x');
    enum class Kind { Fifo, Folder, TooLarge };
    const struct {
        const char* what;
        bool old;  // planted at the earlier file's place, with no file of Notaro's own
        Kind kind;
    } cases[] = {
        {"a FIFO", false, Kind::Fifo},
        {"a folder", false, Kind::Folder},
        {"a file larger than a settings file", false, Kind::TooLarge},
        {"a FIFO as the earlier file", true, Kind::Fifo},
        {"a file too large as the earlier file", true, Kind::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        const QString path = c.old ? S::OldFilePath() : S::FilePath();
        const QByteArray name = QFile::encodeName(path);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        switch (c.kind) {
        case Kind::Fifo: ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); break;
        case Kind::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
        case Kind::TooLarge: Write(path, huge); break;
        }

        EXPECT_EQ(ReadBounded(path), "USA");
        S::Store(S::kScanSource, "Acme");
        struct stat after {};
        ASSERT_EQ(::stat(name.constData(), &after), 0);
        const bool untouched = c.kind == Kind::Fifo     ? S_ISFIFO(after.st_mode)
                               : c.kind == Kind::Folder ? S_ISDIR(after.st_mode)
                                                        : after.st_size == huge.size();
        EXPECT_TRUE(untouched);
        // Refused in its own place, nothing is remembered; an earlier file refused leaves a fresh one.
        EXPECT_EQ(S::ReadOrRemember(S::kScanSource, "none"), c.old ? "Acme" : "none");
    }
}

// The folder as the XDG rules give it, a relative XDG_CONFIG_HOME counting as none; without a
// home no folder is the user's, and then nothing is remembered and nothing written anywhere,
// neither in the current folder nor in the root's ~/.config that Qt would name.
TEST_F(ReaderSettingsTest, TheFolderFollowsTheEnvironmentAndWithoutAHomeNothingIsWritten) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray homePath = QFile::encodeName(home.path());
    const QByteArray configPath = homePath + "/config";
    struct Case {
        const char* what;
        const char* home;
        const char* config;
        QString folder;
    };
    const Case cases[] = {
        {"no XDG_CONFIG_HOME", homePath.constData(), nullptr, home.path() + "/.config"},
        {"a relative XDG_CONFIG_HOME", homePath.constData(), "relative", home.path() + "/.config"},
        {"XDG_CONFIG_HOME without a home", nullptr, configPath.constData(), home.path() + "/config"},
        {"no home", nullptr, nullptr, QString()},
        {"an empty home", "", "", QString()},
        {"a relative home and XDG_CONFIG_HOME", "relative", "relative", QString()},
    };
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    const bool rootHadConfig = QFileInfo::exists("/.config/notaro");
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        const ScopedEnvironment environment{{"HOME", c.home}, {"XDG_CONFIG_HOME", c.config}};
        EXPECT_EQ(S::ConfigFolder(), c.folder) << c.what;
        if (!c.folder.isEmpty()) continue;
        EXPECT_EQ(S::FilePath(), QString()) << c.what;
        EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "USA") << c.what;
        S::Store(S::kCurrency, "Lumen");
        EXPECT_EQ(S::ReadOrRemember(S::kCurrency, "USA"), "USA") << c.what;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    QDir::setCurrent(current);
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    if (!rootHadConfig) {
        EXPECT_FALSE(QFileInfo::exists("/.config/notaro"));
    }
    // Said once, not at every choice.
    EXPECT_EQ(said,
              "notaro: No folder for the settings is known, as HOME is not set, so the chosen currency and scanner "
              "are not remembered.\n");
}
