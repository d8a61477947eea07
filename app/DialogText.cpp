/*
 * Builds the sentences, menu entries and error reasons the user reads, looking each up in the
 * installed translations and then filling in its values. The lookup happens on every call and
 * nothing is kept, so a text asked for before the translations are installed comes back in
 * English. Some functions return whole sentences, others lower-case fragments without a full stop
 * that are meant to be set into a sentence.
 */
#include "app/DialogText.h"

#include <QCoreApplication>

namespace DialogText {

namespace {

// The catalogues' context for the dialog's sentences. Every text is written out as
// Notaro::tr("...") where it is used, so that the catalogues' update finds it.
class Notaro {
    // Gives this plain class a static tr() without making it a QObject. The macro's argument is
    // the context string used in the lookup, so changing it would leave the existing translations
    // unmatched.
    Q_DECLARE_TR_FUNCTIONS(Notaro)
};

}  // namespace

QString Credit() { return Notaro::tr("Notaro banknote reader\nby ORVA"); }
// QStringLiteral needs NOTARO_VERSION to be a quoted string literal, not a bare number.
QString Version() { return Notaro::tr("Notaro Version %1").arg(QStringLiteral(NOTARO_VERSION)); }

QString CommandLineDescription() {
    // The adjacent literals join into one source text, which is the lookup key: editing any piece
    // loses the translation until the catalogues follow.
    return Notaro::tr(
        "Names the banknote on the scanner and speaks the answer through the screen reader.\n"
        "Currencies (NAME.ezm) are looked for in $XDG_DATA_HOME/notaro/currencies, each folder of\n"
        "$XDG_DATA_DIRS + /notaro/currencies, the program's folder and ../share/notaro/currencies.");
}

QString LookingForScanners() { return Notaro::tr("Looking for scanners..."); }
QString StillLooking() { return Notaro::tr("Still looking for scanners. Try again in a moment."); }
QString NoScannerFound() { return Notaro::tr("No scanner was found."); }
QString PressEnter() { return Notaro::tr("Press enter to identify a bill."); }

QString NotReady() { return Notaro::tr("The scanner is not ready."); }
QString RefusedSetting(const QString& option) {
    return Notaro::tr("The scanner is not ready: it refused the setting %1.").arg(option);
}
QString ScanFailed() { return Notaro::tr("Sorry, the scan failed."); }
QString UnreadableScan() { return Notaro::tr("The generated TIFF file could not be read!"); }
QString NothingToSave() { return Notaro::tr("There is no scan to save yet."); }
// The name first: it is what the user needs to find the file again.
QString Saved(const QString& fileName, const QString& folder) {
    // Both values go in with one arg() call, so a file name that itself contains "%2" is kept as
    // it is; chained calls would put the folder inside the name.
    return Notaro::tr("TIFF File Saved: %1 in %2.").arg(fileName, folder);
}
// The full stop is added here, so the reason must come without one: "/a could not be written"
// gives "Sorry, the image was not saved: /a could not be written."
QString NotSaved(const QString& reason) { return Notaro::tr("Sorry, the image was not saved: %1.").arg(reason); }
QString FileProblem(const QString& path, const QString& reason) {
    return Notaro::tr("Sorry, the file %1 could not be used: %2.").arg(path, reason);
}
QString ScannerProblem(const QString& what) {
    return Notaro::tr("Sorry, the scanner reported an error: %1.").arg(what);
}
QString OtherProblem(const QString& what) { return Notaro::tr("Sorry, something went wrong: %1.").arg(what); }

QString Help() {
    // One paragraph: the screen reader reads a message box's text when it opens, but not
    // text broken into lines.
    return Notaro::tr(
        "Lay the bill face down in the top-left corner of the scanner glass and press Enter; "
        "the answer appears in the result box, which keeps the keyboard focus. "
        "Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, "
        "and Escape goes back to the result box. "
        "Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. "
        "Menu key or Shift+F10: a menu to copy the answer, show About Notaro or this help. "
        "Escape in the result box: close Notaro.");
}

QString FolderNotMade(const QString& folder, const QString& reason) {
    // A fragment for use after a colon, hence the small first letter and no full stop.
    return Notaro::tr("the folder %1 could not be made: %2").arg(folder, reason);
}
QString NotAFolder(const QString& folder) { return Notaro::tr("%1 is not a folder").arg(folder); }
QString AlreadyExists(const QString& path) { return Notaro::tr("%1 already exists").arg(path); }
QString NoFreeNumber() { return Notaro::tr("the folder for saved images has no free number left"); }
QString NotWritten(const QString& path) { return Notaro::tr("%1 could not be written").arg(path); }
QString NotWrittenBecause(const QString& path, const QString& reason) {
    return Notaro::tr("%1 could not be written: %2").arg(path, reason);
}

// The "&" marks the menu's access key, here C; each translation carries its own.
QString CopyAnswer() { return Notaro::tr("&Copy"); }
QString AboutEntry() { return Notaro::tr("&About Notaro..."); }
QString HelpEntry() { return Notaro::tr("&Help"); }

}  // namespace DialogText
