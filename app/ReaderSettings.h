#pragma once
// The two remembered choices, kept for the current user.

#include <QString>

namespace ReaderSettings {

inline constexpr const char* kCurrency = "Currency";
inline constexpr const char* kScanSource = "ScanSource";

// The stored value of key, or fallback after writing fallback as the value when none is
// stored. When the settings cannot be used at all, fallback is returned and nothing is
// written.
QString ReadOrRemember(const char* key, const QString& fallback);

void Store(const char* key, const QString& value);

}  // namespace ReaderSettings
