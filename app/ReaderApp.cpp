#include "app/ReaderApp.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/DialogText.h"
#include "app/ReaderDlg.h"
#include "scanner/control/SaneScannerControl.h"
#include "text/Language.h"

namespace {

enum class Asked { Run, Help, Version };

// --help and --version are answered before any window exists, so that they work without
// a display. Other options are left to QApplication, which takes its own (-platform,
// -style and the like) and ignores the rest.
Asked ParseCommandLine(int argc, char** argv, QString* text) {
    const QCoreApplication core(argc, argv);
    text::InstallTranslations();
    QCommandLineParser parser;
    parser.setApplicationDescription(DialogText::CommandLineDescription());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        *text = parser.helpText();
        return Asked::Help;
    }
    if (parser.isSet(version)) {
        *text = QStringLiteral("notaro ") + QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return Asked::Version;
    }
    return Asked::Run;
}

}  // namespace

int CReaderApp::Run(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(NOTARO_VERSION));
    QString text;
    if (ParseCommandLine(argc, argv, &text) != Asked::Run) {
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }

    QApplication application(argc, argv);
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
