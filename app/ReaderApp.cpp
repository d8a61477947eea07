#include "app/ReaderApp.h"

#include <memory>

#include <QApplication>

#include "app/ReaderDlg.h"
#include "scanner/control/SaneScannerControl.h"

int CReaderApp::Run(int argc, char** argv) {
    QApplication application(argc, argv);

    auto control = std::make_unique<scanner::SaneScannerControl>();
    scanner::SaneScannerControl* sane = control.get();
    CReaderDlg dialog(std::move(control));
    // Discovery begins once the dialog listens for its result.
    sane->Start();
    dialog.exec();
    return 0;
}
