#include "app/ImageNumbering.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Each attempt lists the folder again, so only a folder others keep filling runs out.
constexpr int kCreateAttempts = 8;

}  // namespace

int LeadingNumber(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size() && (name[i] == ' ' || (name[i] >= '\t' && name[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < name.size() && (name[i] == '+' || name[i] == '-')) {
        negative = name[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (name[i] - '0'), std::int64_t{INT_MAX} + 1);
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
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
    // when saving, as long as the program's folder itself is writable.
    const QString& checked = info.isDir() ? beside : programFolder;
    if (::access(QFile::encodeName(checked).constData(), W_OK) == 0 || picturesFolder.isEmpty()) return beside;
    return picturesFolder + QStringLiteral("/Notaro");
}
