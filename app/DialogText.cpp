#include "app/DialogText.h"

#include <QCoreApplication>

namespace DialogText {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Notaro", text); }

}  // namespace

QString Credit() { return Tr("Notaro banknote reader\nby ORVA"); }
QString Version() { return Tr("Notaro Version %1").arg(QStringLiteral(NOTARO_VERSION)); }

QString LookingForScanners() { return Tr("Looking for scanners..."); }
QString StillLooking() { return Tr("Still looking for scanners. Try again in a moment."); }
QString NoScannerFound() { return Tr("No scanner was found."); }
QString PressEnter() { return Tr("Press enter to identify a bill."); }

QString NotReady() { return Tr("The scanner is not ready."); }
QString RefusedSetting(const QString& option) {
    return Tr("The scanner is not ready: it refused the setting %1.").arg(option);
}
QString ScanFailed() { return Tr("Sorry, the scan failed."); }
QString UnreadableScan() { return Tr("The generated TIFF file could not be read!"); }
QString NothingToSave() { return Tr("There is no scan to save yet."); }
// The name first: it is what the user needs to find the file again.
QString Saved(const QString& fileName, const QString& folder) {
    return Tr("TIFF File Saved: %1 in %2.").arg(fileName, folder);
}
QString NotSaved(const QString& reason) { return Tr("Sorry, the image was not saved: %1.").arg(reason); }
QString FileProblem(const QString& path, const QString& reason) {
    return Tr("Sorry, the file %1 could not be used: %2.").arg(path, reason);
}
QString ScannerProblem(const QString& what) { return Tr("Sorry, the scanner reported an error: %1.").arg(what); }
QString OtherProblem(const QString& what) { return Tr("Sorry, something went wrong: %1.").arg(what); }

QString Help() {
    // One paragraph: the screen reader reads a message box's text when it opens, but not
    // text broken into lines.
    return Tr(
        "Lay the bill face down in the top-left corner of the scanner glass and press Enter; "
        "the answer appears in the result box, which keeps the keyboard focus. "
        "Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, "
        "and Escape goes back to the result box. "
        "Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. "
        "Menu key or Shift+F10: a menu to copy the answer, show About Notaro or this help. "
        "Escape in the result box: close Notaro.");
}

QString FolderNotMade(const QString& folder, const QString& reason) {
    return Tr("the folder %1 could not be made: %2").arg(folder, reason);
}
QString NotAFolder(const QString& folder) { return Tr("%1 is not a folder").arg(folder); }
QString AlreadyExists(const QString& path) { return Tr("%1 already exists").arg(path); }
QString NoFreeNumber() { return Tr("the folder for saved images has no free number left"); }
QString NotWritten(const QString& path) { return Tr("%1 could not be written").arg(path); }
QString NotWrittenBecause(const QString& path, const QString& reason) {
    return Tr("%1 could not be written: %2").arg(path, reason);
}

QString CopyAnswer() { return Tr("&Copy"); }
QString AboutEntry() { return Tr("&About Notaro..."); }
QString HelpEntry() { return Tr("&Help"); }

}  // namespace DialogText
