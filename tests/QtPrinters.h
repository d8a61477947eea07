// SPDX-License-Identifier: GPL-3.0-or-later
// How Qt's text types read in a failed expectation: as the text itself, quoted, rather
// than as the bytes of each character. Included by every test that compares them.
#pragma once

#include <ostream>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

// In the namespace of the types, where the test framework's printer finds them.
inline void PrintTo(QStringView text, std::ostream* out) { *out << '"' << text.toUtf8().toStdString() << '"'; }
inline void PrintTo(const QString& text, std::ostream* out) { PrintTo(QStringView(text), out); }
inline void PrintTo(QChar c, std::ostream* out) { *out << '\'' << QString(c).toStdString() << '\''; }
inline void PrintTo(const QByteArray& bytes, std::ostream* out) { *out << '"' << bytes.toStdString() << '"'; }
