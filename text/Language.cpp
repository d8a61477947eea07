// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Language.h"

#include <cstdlib>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace text {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE".
QString WithoutCodesetAndModifier(const QString& name) {
    QString bare = name;
    const qsizetype cut = bare.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0) bare.truncate(cut);
    return bare;
}

bool IsEnglishOrPlain(const QString& bare) {
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX") || bare == QLatin1String("en") ||
           bare.startsWith(QLatin1String("en_"));
}

QString Value(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? QString::fromLocal8Bit(value) : QString();
}

// Qt's own lines of --help, which its catalogues leave in English for some languages (French
// and Spanish in Qt 6.4): listed here so that Notaro's catalogues carry them, and looked in first.
[[maybe_unused]] constexpr const char* kQtHelpLines[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

// Where the build puts the compiled catalogues, inside the library.
constexpr const char* kCatalogueFolder = ":/i18n";
// The name our translators carry among the application's children.
constexpr const char* kCatalogue = "notaro-catalogue";

bool Install(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    translator->setObjectName(QLatin1String(kCatalogue));
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get())) return false;
    translator.release();  // owned by the application from now on
    return true;
}

void RemoveInstalled() {
    if (!QCoreApplication::instance()) return;
    const QList<QTranslator*> installed =
        QCoreApplication::instance()->findChildren<QTranslator*>(QLatin1String(kCatalogue), Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : installed) {
        const std::unique_ptr<QTranslator> owned(translator);
        QCoreApplication::removeTranslator(translator);
    }
}

}  // namespace

const char* ProcessEnvironment(const char* name) { return std::getenv(name); }

QStringList CatalogueLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QLatin1String(kCatalogueFolder)).entryList({QStringLiteral("notaro_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) languages << file.mid(7, file.size() - 7 - 3);
    return languages;
}

QString ChooseLanguage(const Environment& environment, const QStringList& available) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Value(environment, name);
        if (!locale.isEmpty()) break;
    }
    const QString bareLocale = WithoutCodesetAndModifier(locale);
    if (bareLocale.isEmpty() || bareLocale == QLatin1String("C") || bareLocale == QLatin1String("POSIX")) return {};

    const QString languages = Value(environment, "LANGUAGE");
    const QStringList wanted =
        languages.isEmpty() ? QStringList{locale} : languages.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : wanted) {
        const QString bare = WithoutCodesetAndModifier(entry);
        // English is the catalogues' own language: asked for first, it wins over the rest.
        if (IsEnglishOrPlain(bare)) return {};
        if (available.contains(bare)) return bare;
        const QString language = bare.section(QLatin1Char('_'), 0, 0);
        if (available.contains(language)) return language;
    }
    return {};
}

QString InstallTranslations(const Environment& environment) {
    const QString language = ChooseLanguage(environment, CatalogueLanguages());
    RemoveInstalled();
    if (language.isEmpty()) return language;
    // Installed last, looked in first: Notaro's words over Qt's.
    Install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(QStringLiteral("notaro_") + language, QLatin1String(kCatalogueFolder));
    return language;
}

}  // namespace text
