// SPDX-License-Identifier: GPL-3.0-or-later
// notaro-identify's --json lines, read back with Qt's parser.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

namespace testing_tools {

// The line's object; an empty one when the line is not one JSON object.
inline QJsonObject JsonObject(const std::string& line) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line));
    return document.isObject() ? document.object() : QJsonObject{};
}

inline std::string Text(const QJsonObject& object, const char* key) {
    return object.value(QString::fromLatin1(key)).toString().toStdString();
}

}  // namespace testing_tools
