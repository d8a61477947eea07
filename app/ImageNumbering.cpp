#include "app/ImageNumbering.h"

#include <algorithm>
#include <climits>

#include <QDir>
#include <QFile>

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

std::int64_t NextImageNumber(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QStringList{QStringLiteral("*.tif")},
                      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    int largest = 0;
    for (const QString& name : names) {
        largest = std::max(largest, LeadingNumber(QFile::encodeName(name).toStdString()));
    }
    return std::int64_t{largest} + 1;
}
