// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scanning/ImageNumbering.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/DataFolders.h"

namespace {

// Each attempt lists the folder again, so only a folder others keep filling runs out.
constexpr int kCreateAttempts = 8;

}  // namespace

int LeadingNumber(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size() && (name[i] == ' ' || (name[i] >= '\t' && name[i] <= '\r'))) ++i;
    // from_chars takes a '-' but not a '+', and no sign after a '+'.
    if (i + 1 < name.size() && name[i] == '+' && name[i + 1] >= '0' && name[i + 1] <= '9') ++i;
    const char* const first = name.data() + i;
    int value = 0;
    const auto [stop, error] = std::from_chars(first, name.data() + name.size(), value);
    if (error == std::errc::result_out_of_range) return *first == '-' ? INT_MIN : INT_MAX;
    return error == std::errc() ? value : 0;
}

int ChooseImageNumber(std::vector<int> used, int last) {
    for (int& n : used) n = std::min(n, last);
    used.erase(std::remove_if(used.begin(), used.end(), [](int n) { return n < 1; }), used.end());
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    if (used.empty()) return 1;
    if (used.back() < last) return used.back() + 1;
    // The last number is taken: the largest gap below it, walking down the taken ones.
    int candidate = last - 1;
    for (auto it = used.rbegin() + 1; it != used.rend() && candidate >= 1 && *it == candidate; ++it) --candidate;
    return candidate >= 1 ? candidate : 0;
}

int NextImageNumber(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral("*.tif")},
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    std::vector<int> used;
    used.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) used.push_back(LeadingNumber(QFile::encodeName(name).toStdString()));
    return ChooseImageNumber(std::move(used));
}

NewImageFile CreateNextImageFile(const QString& folder, const std::function<void(const QString&)>& chosen) {
    NewImageFile made;
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        const int number = NextImageNumber(folder);
        if (number == 0) {
            made.exhausted = true;
            return made;
        }
        const QString path = folder + QLatin1Char('/') + QString::number(number) + QStringLiteral(".tif");
        if (chosen) chosen(path);
        // O_EXCL also refuses a dangling link, so nothing planted there is followed.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        made.path = path;
        made.error = fd >= 0 ? 0 : errno;
        if (fd >= 0) ::close(fd);
        if (made.error != EEXIST) return made;
    }
    return made;
}

QString ImagesFolder(const QString& programFolder, const QString& picturesFolder) {
    const QString beside = programFolder + QStringLiteral("Images");
    const QFileInfo info(beside);
    // An Images folder of its own must be writable; anything else in the way is reported
    // when saving, as long as the program's folder itself is writable. An installed
    // program's folder is never written, whoever runs it.
    const QString& checked = info.isDir() ? beside : programFolder;
    if (platform::ProgramCopyOf(QFile::encodeName(programFolder).toStdString()) == platform::ProgramCopy::Own &&
        ::access(QFile::encodeName(checked).constData(), W_OK) == 0) {
        return beside;
    }
    if (picturesFolder.isEmpty()) return {};
    return picturesFolder + QStringLiteral("/Notaro");
}
