// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReaderApp.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>

#include "app/base/DialogText.h"
#include "app/ReaderDlg.h"
#include "scanner/control/SaneScannerControl.h"
#include "text/Language.h"

namespace {

enum class Asked { Run, Help, Version, BadUsage };

// The options QApplication takes itself, which it removes before the program sees them.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",  "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// --help and --version are answered before any window exists, so that they work without
// a display, and anything else but Qt's own options is a usage error, as in the tools.
Asked ParseCommandLine(int argc, char** argv, QString* text) {
    const QCoreApplication core(argc, argv);
    text::InstallTranslations();
    QCommandLineParser parser;
    parser.setApplicationDescription(DialogText::CommandLineDescription());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Qt's own are written with one dash (-platform offscreen).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const QString name = QCoreApplication::arguments().value(0).section(QLatin1Char('/'), -1);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString problem = !parser.unknownOptionNames().isEmpty()
                                    ? DialogText::UnknownOption(parser.unknownOptionNames().first())
                                : !parsed ? parser.errorText()
                                          : DialogText::UnexpectedArgument(parser.positionalArguments().first());
        *text = DialogText::UsageError(name, problem);
        return Asked::BadUsage;
    }
    if (parser.isSet(help)) {
        *text = parser.helpText();
        return Asked::Help;
    }
    if (parser.isSet(version)) {
        *text = QStringLiteral("notaro ") + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return Asked::Version;
    }
    *text = DialogText::NoDisplay(name);
    return Asked::Run;
}

// While QApplication opens the display: Qt ends the process (abort) when it cannot, after
// its own warnings. Those are held back, and the user reads one sentence instead.
struct OpeningDisplay {
    static inline QtMessageHandler previous = nullptr;
    static inline QList<std::pair<QtMsgType, QString>>* held = nullptr;
    static inline QString noDisplay;

    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", noDisplay.toLocal8Bit().constData());
            std::fflush(stderr);
            std::_Exit(1);
        }
        held->append({type, message});
    }
};

}  // namespace

int CReaderApp::Run(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(NOTARO_VERSION));
    QString text;
    const Asked asked = ParseCommandLine(argc, argv, &text);
    if (asked == Asked::BadUsage) {
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (asked != Asked::Run) {
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QList<std::pair<QtMsgType, QString>> held;
    OpeningDisplay::held = &held;
    OpeningDisplay::noDisplay = text;  // in the user's language, made while the catalogues were there
    OpeningDisplay::previous = qInstallMessageHandler(OpeningDisplay::Handle);
    QApplication application(argc, argv);
    qInstallMessageHandler(OpeningDisplay::previous);
    OpeningDisplay::held = nullptr;
    const QMessageLogContext none;
    for (const auto& [type, message] : held) qt_message_output(type, none, message);
    // Ties the window to its desktop entry (and so its icon and name) on Wayland and X11 alike.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orva.Notaro"));
    text::InstallTranslations();

    auto control = std::make_unique<scanner::SaneScannerControl>();
    scanner::SaneScannerControl* sane = control.get();
    CReaderDlg dialog(std::move(control));
    // Discovery begins once the dialog listens for its result.
    sane->Start();
    dialog.exec();
    return 0;
}
