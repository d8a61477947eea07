// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two remembered choices, kept for the current user in $XDG_CONFIG_HOME/notaro/notaro.conf
// (~/.config/notaro/), beside the scanner presets.

#include <QString>

namespace ReaderSettings {

inline constexpr const char* kCurrency = "Currency";
inline constexpr const char* kScanSource = "ScanSource";

// A settings file larger than this is not Notaro's and is left alone.
inline constexpr qint64 kMaxFileBytes = 64 * 1024;

// The user's folder for settings: $XDG_CONFIG_HOME, else ~/.config; empty when HOME is not an
// absolute path and XDG_CONFIG_HOME is none either, as then no folder is the user's.
QString ConfigFolder();
// Where the settings are kept; empty without a ConfigFolder.
QString FilePath();
// Where versions before 1.4 kept them; read once, into FilePath, while that does not exist.
QString OldFilePath();

// The stored value of key, or fallback after writing fallback as the value when none is
// stored. When the settings cannot be used at all (no ConfigFolder, the file is not a regular
// file, or is larger than kMaxFileBytes), fallback is returned and nothing is written.
QString ReadOrRemember(const char* key, const QString& fallback);

void Store(const char* key, const QString& value);

}  // namespace ReaderSettings
