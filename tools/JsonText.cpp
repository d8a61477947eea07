// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/JsonText.h"

#include <QJsonDocument>

namespace tools {

// Hands bytes and objects to Qt, which decodes and escapes them; the explicit length makes a
// terminating null unnecessary.
QString JsonString(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string JsonLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace tools
