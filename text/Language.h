// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language, from the environment as gettext reads it, and the catalogues
// loaded for it.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

namespace text {

// One environment variable's value; null when it is not set.
using Environment = std::function<const char*(const char*)>;
const char* ProcessEnvironment(const char* name);

// The languages Notaro's catalogues are written in, besides English, its own: one for
// each notaro_LANG.qm the build compiled into the library.
QStringList CatalogueLanguages();

// The first of the user's languages that `available` holds, or "" for English. The
// locale is LC_ALL, else LC_MESSAGES, else LANG; "C" or "POSIX" (or none) means English
// whatever LANGUAGE says. Otherwise LANGUAGE, a colon list, is used when it is set, in
// its order, and the locale's language when not. "de_AT.UTF-8" finds "de_AT" or "de".
QString ChooseLanguage(const Environment& environment, const QStringList& available);

// Installs into the running application the catalogues for the chosen language: Notaro's
// and, where the system has them, Qt's own for its standard buttons. A text without a
// translation stays English. Replaces what an earlier call installed. Returns the
// language, "" for English.
QString InstallTranslations(const Environment& environment = ProcessEnvironment);

}  // namespace text
