// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReaderSettings.h"

#include <cstdio>
#include <memory>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "app/base/DialogText.h"

namespace ReaderSettings {

namespace {

enum class FileState { Missing, Usable, Refused };

// Only a regular file of a settings file's size is opened: QSettings would wait for ever on
// a FIFO and read a device or a huge file whole.
FileState Inspect(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return FileState::Missing;
    if (!S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes) return FileState::Refused;
    return FileState::Usable;
}

void Refuse(const QString& path) {
    const QString said = DialogText::SettingsNotUsed(QDir::toNativeSeparators(path), kMaxFileBytes);
    std::fprintf(stderr, "notaro: %s\n", said.toLocal8Bit().constData());
}

// The earlier file's choices, taken over once.
void TakeOverOldFile(QSettings& settings) {
    const QString old = OldFilePath();
    if (Inspect(old) != FileState::Usable) return;
    const QSettings earlier(old, QSettings::IniFormat);
    for (const char* key : {kCurrency, kScanSource}) {
        const QVariant value = earlier.value(QLatin1String(key));
        if (value.isValid() && value.canConvert<QString>()) settings.setValue(QLatin1String(key), value.toString());
    }
    settings.sync();
}

// The settings, or nothing when their file must not be used.
std::unique_ptr<QSettings> Open() {
    const QString path = FilePath();
    if (path.isEmpty()) {
        static bool told = false;
        if (!told) std::fprintf(stderr, "notaro: %s\n", DialogText::NoSettingsFolder().toLocal8Bit().constData());
        told = true;
        return nullptr;
    }
    const FileState state = Inspect(path);
    if (state == FileState::Refused) {
        static bool told = false;
        if (!told) Refuse(path);
        told = true;
        return nullptr;
    }
    QDir().mkpath(QFileInfo(path).path());
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError) return nullptr;
    if (state == FileState::Missing) TakeOverOldFile(*settings);
    return settings;
}

}  // namespace

QString ConfigFolder() {
    const QString given = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(given)) return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt would name a folder in the root without HOME, and take a relative XDG_CONFIG_HOME as it
    // stands where the XDG rules ignore it.
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) return {};
    return given.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           : QDir::cleanPath(home + QStringLiteral("/.config"));
}

QString FilePath() {
    const QString folder = ConfigFolder();
    return folder.isEmpty() ? folder : folder + QStringLiteral("/notaro/notaro.conf");
}

QString OldFilePath() {
    const QString folder = ConfigFolder();
    return folder.isEmpty() ? folder : folder + QStringLiteral("/ORVA/Notaro.conf");
}

QString ReadOrRemember(const char* key, const QString& fallback) {
    const std::unique_ptr<QSettings> settings = Open();
    if (!settings) return fallback;
    const QVariant stored = settings->value(QLatin1String(key));
    if (stored.isValid() && stored.canConvert<QString>()) return stored.toString();
    settings->setValue(QLatin1String(key), fallback);
    return fallback;
}

void Store(const char* key, const QString& value) {
    const std::unique_ptr<QSettings> settings = Open();
    if (!settings) return;
    settings->setValue(QLatin1String(key), value);
}

}  // namespace ReaderSettings
