// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/DialogText.h"

#include <QCoreApplication>

namespace DialogText {

namespace {

// The catalogues' context for the dialog's sentences. Every text is written out as
// Notaro::tr("...") where it is used, so that the catalogues' update finds it.
class Notaro {
    // The macro gives the class static tr functions that look a text up under the context
    // "Notaro", so no QObject and no instance is needed. The name in the parentheses is the
    // catalogues' key: with another one, lookups would miss and the English text would be shown.
    Q_DECLARE_TR_FUNCTIONS(Notaro)
};

}  // namespace

QString Credit() { return Notaro::tr("Notaro banknote reader\nby ORVA"); }
// NOTARO_VERSION has to be a macro that expands to a string literal, as QStringLiteral takes
// nothing else. It is filled in through %1 so that the catalogue entry stays the same from one
// version to the next.
QString Version() { return Notaro::tr("Notaro Version %1").arg(QStringLiteral(NOTARO_VERSION)); }

// The name comes without its dashes, and its length decides how many are put back: "x" is shown as
// '-x', "colour" as '--colour'.
QString UnknownOption(const QString& name) {
    return Notaro::tr("unknown option '%1'")
        .arg(name.size() == 1 ? QStringLiteral("-") + name : QStringLiteral("--") + name);
}
QString UnexpectedArgument(const QString& argument) {
    return Notaro::tr("unexpected argument '%1': Notaro takes no files").arg(argument);
}
// The program's name is used twice, and arg replaces both marks. Passing both strings to one arg
// call fills them in a single pass, so a "%1" inside the user's own words is left as typed. The
// text brings its own closing line break.
QString UsageError(const QString& program, const QString& problem) {
    return Notaro::tr("%1: %2\nTry '%1 --help' for more information.\n").arg(program, problem);
}
QString NoDisplay(const QString& program) {
    return Notaro::tr(
               "%1: no display could be opened (DISPLAY or WAYLAND_DISPLAY); Notaro's window needs a "
               "desktop session, and notaro-identify names scans without one.")
        .arg(program);
}

// The folders are spelled out as fixed text. CurrencyModels::Find gets the real list from
// platform::CurrencyFolders, so a change there has to be repeated here and in the catalogues.
QString CommandLineDescription() {
    return Notaro::tr(
        "Names the banknote on the scanner and speaks the answer through the screen reader.\n"
        "Currencies (NAME.ezm) are looked for in $XDG_DATA_HOME/notaro/currencies, each folder of\n"
        "$XDG_DATA_DIRS + /notaro/currencies, the program's folder and ../share/notaro/currencies.");
}

QString LookingForScanners() { return Notaro::tr("Looking for scanners..."); }
QString StillLooking() { return Notaro::tr("Still looking for scanners. Try again in a moment."); }
QString NoScannerFound() { return Notaro::tr("No scanner was found. Press Enter to look again."); }
QString PressEnter() { return Notaro::tr("Press enter to identify a bill."); }
QString Scanning() { return Notaro::tr("Scanning..."); }
QString StillScanning() { return Notaro::tr("Still scanning."); }
// The form of arg that takes several values accepts only strings, hence QString::number. The
// second value is a whole sentence with its own stop: 2 and PressEnter give "Scanners found: 2.
// Press enter to identify a bill."
QString ScannersFound(int count, const QString& then) {
    //: %1 is how many scanners were found, a number; %2 what Enter does then.
    return Notaro::tr("Scanners found: %1. %2").arg(QString::number(count), then);
}
// The reason is a clause in lower case without a stop, as ModelFileProblem words it; the colon
// before it and the stop after it belong to this sentence. A currency's name comes from a file
// name and may hold a "%2", which filling both marks in one pass leaves alone.
QString CurrencyNotLoaded(const QString& name, const QString& reason) {
    return Notaro::tr("The currency %1 could not be loaded: %2.").arg(name, reason);
}
// The switch has no default, so that a compiler with switch warnings on can point out a
// LoadFailure value that has no wording yet.
QString ModelFileProblem(engine::LoadFailure failure) {
    switch (failure) {
    case engine::LoadFailure::None: break;
    case engine::LoadFailure::PathTooLong: return Notaro::tr("its path is too long");
    case engine::LoadFailure::CannotOpen: return Notaro::tr("its file could not be opened");
    case engine::LoadFailure::NotRegularFile: return Notaro::tr("its file is not a regular file");
    case engine::LoadFailure::BadHeader: return Notaro::tr("its file is not a model file");
    case engine::LoadFailure::HeaderValueOutOfRange: return Notaro::tr("its file's header holds a value out of range");
    // The limit is part of the text, not taken from a constant, so it has to be kept in step with
    // the loader's.
    case engine::LoadFailure::TooManyRecords: return Notaro::tr("its file holds more than 1000000 records");
    case engine::LoadFailure::OutOfMemory: return Notaro::tr("there is not enough memory");
    }
    // Reached for None, which has no problem to tell. CurrencyModels::Load asks for the wording
    // only after a failure.
    return {};
}
// A whole sentence with its stop, as CurrencyModels::Word puts a space and PressEnter after it.
QString FeaturesNotLoaded(const QString& name) {
    return Notaro::tr(
               "The features of the currency %1 could not be loaded, so each bill must lie in the top-left corner "
               "of the glass.")
        .arg(name);
}

namespace {
// QString::number writes the same digits in every locale, without grouping: 12500 stays "12500".
// The string it returns also lets a total share one arg call with an answer.
QString Number(std::int64_t value) { return QString::number(value); }
}  // namespace

QString CountingStarted(std::int64_t total) { return Notaro::tr("Counting. Total %1.").arg(Number(total)); }
QString CountingEnded(std::int64_t total) { return Notaro::tr("Total %1. Counting ended.").arg(Number(total)); }
QString CountingEndedByCurrency(std::int64_t total) {
    return Notaro::tr("Another currency was chosen, so counting ended. Total %1.").arg(Number(total));
}
// The stop after the answer is supplied here, so the answer comes without one: "20" and 45 give
// "20. Total 45."
QString Counted(const QString& answer, std::int64_t total) {
    //: %1 is the answer, a denomination such as 20; %2 the sum of the notes counted.
    return Notaro::tr("%1. Total %2.").arg(answer, Number(total));
}
// The total is the one from before this scan, repeated so that the user hears it has not moved.
QString NotCounted(const QString& answer, std::int64_t total) {
    //: %1 is a doubtful answer such as "Probably a 20"; %2 the sum of the notes counted.
    return Notaro::tr("%1, not counted, scan it again. Total %2.").arg(answer, Number(total));
}
// There is no stop after %1, unlike in Counted: the answer is a full sentence here and brings its
// own.
QString NothingCounted(const QString& answer, std::int64_t total) {
    //: %1 is a sentence beginning "Sorry,"; %2 the sum of the notes counted.
    return Notaro::tr("%1 Total %2.").arg(answer, Number(total));
}
QString TakenOff(std::int32_t denomination, std::int64_t total) {
    return Notaro::tr("%1 taken off. Total %2.").arg(Number(denomination), Number(total));
}
// NoteCount says this only when its list is empty, and then the total is 0.
QString NothingToTakeOff(std::int64_t total) { return Notaro::tr("Nothing to take off. Total %1.").arg(Number(total)); }
QString NotCounting() { return Notaro::tr("Not counting. Ctrl+N starts a count."); }
QString NoCountWhileTeaching() { return Notaro::tr("Counting can start once the teaching has ended."); }
// The "&" marks the letter that picks the entry from the keyboard. Starting and ending share the
// n, so the key stays the same whichever of the two is shown; a translation should keep them alike
// too.
QString StartCountingEntry() { return Notaro::tr("Start cou&nting"); }
QString EndCountingEntry() { return Notaro::tr("End cou&nting"); }

QString NotReady() { return Notaro::tr("The scanner is not ready."); }
QString RefusedSetting(const QString& option) {
    return Notaro::tr("The scanner is not ready: it refused the setting %1.").arg(option);
}
QString ScanFailed() { return Notaro::tr("Sorry, the scan failed."); }
QString UnreadableScan() { return Notaro::tr("The generated TIFF file could not be read!"); }
QString NothingToSave() { return Notaro::tr("There is no scan to save yet."); }
// The name first: it is what the user needs to find the file again.
QString Saved(const QString& fileName, const QString& folder) {
    // Both names are filled in one pass, so a "%2" in the file's name is not taken for the
    // folder's place.
    return Notaro::tr("TIFF File Saved: %1 in %2.").arg(fileName, folder);
}
// The reason is a clause without a stop, and may itself end in the system's reason: FolderNotMade
// with "/a/b" and "Permission denied" gives "Sorry, the image was not saved: the folder /a/b could
// not be made: Permission denied."
QString NotSaved(const QString& reason) { return Notaro::tr("Sorry, the image was not saved: %1.").arg(reason); }
QString FileProblem(const QString& path, const QString& reason) {
    return Notaro::tr("Sorry, the file %1 could not be used: %2.").arg(path, reason);
}
QString ScannerProblem(const QString& what) {
    return Notaro::tr("Sorry, the scanner reported an error: %1.").arg(what);
}
QString OtherProblem(const QString& what) { return Notaro::tr("Sorry, something went wrong: %1.").arg(what); }

// The keys are written out by hand, so a changed shortcut has to be changed here as well. The
// pieces are joined into one string with nothing between them, which is why each but the last ends
// in a space. Any edit makes it a new text to the catalogues, and the old translation no longer
// applies.
QString Help() {
    // One paragraph: the screen reader reads a message box's text when it opens, but not
    // text broken into lines.
    return Notaro::tr(
        "Lay the bill face down in the top-left corner of the scanner glass and press Enter; "
        "the answer appears in the result box, which keeps the keyboard focus. "
        "Alt+C: the currency list, Alt+S: the scanner list; choose with the arrow keys, "
        "and Escape goes back to the result box. "
        "Ctrl+S or Alt+I: save the last scan as the next numbered TIFF file. "
        "F5: look for scanners again, for one plugged in after Notaro started. "
        "Ctrl+T: teach Notaro a currency from your own bills. "
        "Ctrl+N: start or end counting a stack of notes; each note named plainly is added to the total, "
        "and Ctrl+Backspace takes the last one off again. Ctrl+R: hear the result box again. "
        "Menu key or Shift+F10: a menu to copy the answer, count notes, teach a currency, show About Notaro "
        "or this help. "
        "Escape in the result box: close Notaro.");
}

QString Copied() { return Notaro::tr("Copied."); }

QString FolderNotMade(const QString& folder, const QString& reason) {
    return Notaro::tr("the folder %1 could not be made: %2").arg(folder, reason);
}
QString NotAFolder(const QString& folder) { return Notaro::tr("%1 is not a folder").arg(folder); }
QString AlreadyExists(const QString& path) { return Notaro::tr("%1 already exists").arg(path); }
// Each chained arg fills the lowest-numbered mark still left, so the order of the calls matters:
// the path takes %1, then the limit %2.
QString SettingsNotUsed(const QString& path, qint64 limit) {
    return Notaro::tr(
               "%1 is not a regular file of at most %2 bytes, so the chosen currency and scanner are not "
               "remembered.")
        .arg(path)
        .arg(limit);
}
QString NoSettingsFolder() {
    return Notaro::tr(
        "No folder for the settings is known, as HOME is not set, so the chosen currency and scanner are not "
        "remembered.");
}
// This and the next few are clauses to go inside NotSaved, so they start in lower case and have no
// stop.
QString NoPicturesFolder() { return Notaro::tr("no pictures folder is known, as HOME is not set"); }
QString NoFreeNumber() { return Notaro::tr("the folder for saved images has no free number left"); }
QString NotWritten(const QString& path) { return Notaro::tr("%1 could not be written").arg(path); }
QString NotWrittenBecause(const QString& path, const QString& reason) {
    return Notaro::tr("%1 could not be written: %2").arg(path, reason);
}

// The marked letters differ from one another and from the n of the counting entries (C, A, H, T),
// so that each key picks one entry. A translation has to keep them distinct as well.
QString CopyAnswer() { return Notaro::tr("&Copy"); }
QString AboutEntry() { return Notaro::tr("&About Notaro..."); }
QString HelpEntry() { return Notaro::tr("&Help"); }
QString TeachEntry() { return Notaro::tr("&Teach a currency..."); }

QString TeachTitle() { return Notaro::tr("Teach a currency"); }
QString TeachIntro() {
    return Notaro::tr(
        "Tell Notaro about the currency. Then it asks you to scan each denomination, both faces, "
        "both ways round, and a second bill of each if you have one.");
}
// The letters marked in the form's labels and choices (n, D, w, h, C, B) are all different, so
// that none of them stands for two fields.
QString NameLabel() { return Notaro::tr("Currency &name:"); }
QString DenominationsLabel() { return Notaro::tr("&Denominations, for example 5, 10, 20, 50:"); }
QString WidthsLabel() { return Notaro::tr("Bill &width in millimetres, one for all or one per denomination:"); }
QString HeightsLabel() { return Notaro::tr("Bill &height in millimetres, one for all or one per denomination:"); }
QString ColourChoice() {
    return Notaro::tr("&Colour: tells apart notes that differ mostly in colour, and scans at a lower resolution");
}
QString BitonalChoice() { return Notaro::tr("&Black and white: for notes told apart by their print, scanned finer"); }
// The name becomes a file name, NAME.ezm: a slash in it would point into another folder, and a
// leading dot would make a hidden file.
QString BadName() {
    return Notaro::tr("Please give the currency a name, without a slash and not starting with a dot.");
}
QString BadDenominations() {
    return Notaro::tr("Please give the denominations as whole numbers, each once, for example 5, 10, 20, 50.");
}
// The bounds 20 and 300 are written into this sentence and into BadHeights. The check of the
// fields and both sentences have to change together.
QString BadWidths() {
    return Notaro::tr(
        "Please give the width in millimetres, between 20 and 300: one for all bills, "
        "or one per denomination.");
}
QString BadHeights() {
    return Notaro::tr(
        "Please give the height in millimetres, between 20 and 300: one for all bills, "
        "or one per denomination.");
}
QString TeachHelp() {
    // One paragraph, as the main help.
    return Notaro::tr(
        "Give the currency's name, its denominations separated by commas, and its bills' width and height "
        "in millimetres, one number for all bills or one per denomination in the same order. "
        "Choose colour for notes that differ mostly in colour, black and white for notes told apart by their "
        "print. Tab goes to the next field; Enter starts the teaching, and Notaro then asks for each scan in "
        "the result box; Escape closes this form without teaching.");
}
QString ReplaceQuestion(const QString& name) {
    return Notaro::tr("You already have a currency named %1. Replace it with the one you teach now?").arg(name);
}

namespace {

// The parts go into the sentences below; each language declines them to fit its own.
QString Face(int side) {
    //: How the bill lies: %2 in "Lay a %1 %2 in the top-left corner...".
    if (side == 0) return Notaro::tr("face up");
    //: How the bill lies: %2 in "Lay a %1 %2 in the top-left corner...".
    return Notaro::tr("face down");
}
// Any value but 0 counts as the bottom edge, just as any side but 0 counts as face down.
QString Edge(int orient) {
    //: Which of the bill's edges: %3 in "...its %3 edge against the top...".
    if (orient == 0) return Notaro::tr("top");
    //: Which of the bill's edges: %3 in "...its %3 edge against the top...".
    return Notaro::tr("bottom");
}

}  // namespace

// For 20, side 0 and orient 1 this says "Lay a 20 face up in the top-left corner of the glass, its
// bottom edge against the top, and press Enter."
QString LayBill(int denomination, int side, int orient) {
    //: %1 is the denomination, a number such as 20; %2 is "face up" or "face down"; %3 is
    //: "top" or "bottom".
    return Notaro::tr("Lay a %1 %2 in the top-left corner of the glass, its %3 edge against the top, and press Enter.")
        .arg(QString::number(denomination), Face(side), Edge(orient));
}
// The denomination appears twice in the text, and the one arg call fills both places.
QString LaySecondBill(int denomination, int side, int orient) {
    //: %1 is the denomination; %2 is "face up" or "face down"; %3 is "top" or "bottom".
    return Notaro::tr(
               "Lay a second %1 %2 in the top-left corner of the glass, its %3 edge against the top, "
               "and press Enter, or Escape if you have no second %1.")
        .arg(QString::number(denomination), Face(side), Edge(orient));
}
// What follows is a whole instruction, such as LayBill's, so that one message tells both the
// result and the next step.
QString Found(const QString& next) { return Notaro::tr("Found. %1").arg(next); }
// Here and in the three messages below, the last value is a full sentence saying what to do now;
// the problem is told first.
QString NoBillFound(const QString& again) { return Notaro::tr("No bill was found on the glass. %1").arg(again); }
// The measures are the ones the bill should have had, not those found on the glass.
QString WrongSize(int widthMm, int heightMm, const QString& again) {
    return Notaro::tr("The bill found is not %1 by %2 millimetres. %3")
        .arg(QString::number(widthMm), QString::number(heightMm), again);
}
QString BlankCorners(const QString& again) {
    return Notaro::tr("The bill's corners came out nearly blank. %1").arg(again);
}
// The denomination named is that of the earlier scan this one resembles, not the one just laid
// down.
QString LooksLike(int denomination, const QString& again) {
    return Notaro::tr("This bill looks the same as the %1 scanned before. %2")
        .arg(QString::number(denomination), again);
}
QString StopQuestion(const QString& name) {
    return Notaro::tr("Stop teaching %1? Its scans are dropped; the currencies you have stay as they are.").arg(name);
}
// The second sentence is worded like PressEnter but is part of this text, with a catalogue entry
// of its own. A change to one has to be made in the other.
QString Stopped(const QString& name) {
    return Notaro::tr("Teaching %1 was stopped. Press enter to identify a bill.").arg(name);
}
QString Making(const QString& name) { return Notaro::tr("Making the currency %1...").arg(name); }
QString Ready(const QString& name) { return Notaro::tr("The currency %1 is ready.").arg(name); }
QString ReadyButAlike(const QString& name) {
    return Notaro::tr(
               "The currency %1 is ready, but some of its bills look so much alike that one may be taken for "
               "another.")
        .arg(name);
}
QString CurrencyNotSaved(const QString& name, const QString& reason) {
    return Notaro::tr("Sorry, the currency %1 was not saved: %2.").arg(name, reason);
}
// The reason is a clause without a stop. With NoCurrencyFolder it reads "Sorry, no currency can be
// taught: no folder for your currencies is known, as HOME is not set."
QString CannotTeach(const QString& reason) { return Notaro::tr("Sorry, no currency can be taught: %1.").arg(reason); }
QString NoCurrencyFolder() { return Notaro::tr("no folder for your currencies is known, as HOME is not set"); }
QString NotReplaced(const QString& name) {
    return Notaro::tr("The currency %1 was not saved, and the one you had stays.").arg(name);
}

QString SaveAgain() { return Notaro::tr("Press Enter to try saving again, or Escape to stop teaching."); }

}  // namespace DialogText
