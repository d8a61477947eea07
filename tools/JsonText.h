// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' JSON: one object per line, written by Qt's JSON writer.
#pragma once

#include <QJsonObject>
#include <QString>
#include <string>
#include <string_view>

namespace tools {

// A file name or sentence as a JSON string's value. File names are arbitrary bytes:
// bytes that are not UTF-8 become U+FFFD, so the line stays valid JSON.
QString JsonString(std::string_view bytes);

// The object as one line of compact JSON, without the line break.
std::string JsonLine(const QJsonObject& object);

}  // namespace tools
