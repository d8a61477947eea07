// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sentence the dialog shows or says, in one place, so that they can be translated
// together. (The answers naming a bill are the text layer's answer sentences.)

#include <cstdint>

#include <QString>

#include "engine/ModelFile.h"

namespace DialogText {

QString Credit();
QString Version();
// What `notaro --help` says the program does.
QString CommandLineDescription();
// A command line the program does not take, as the tools word it, and a pointer to --help.
QString UnknownOption(const QString& name);
QString UnexpectedArgument(const QString& argument);
QString UsageError(const QString& program, const QString& problem);
// Why the window cannot open: there is no display to open it on.
QString NoDisplay(const QString& program);

// The result box.
QString LookingForScanners();
QString StillLooking();
QString NoScannerFound();
QString PressEnter();
QString Scanning();
QString StillScanning();
// After the user asked for the scanners to be looked for again; then what Enter does.
QString ScannersFound(int count, const QString& then);
QString CurrencyNotLoaded(const QString& name, const QString& reason);
// Why a model file could not be loaded, inside CurrencyNotLoaded.
QString ModelFileProblem(engine::LoadFailure failure);
// The currency's features could not be loaded: the corners alone are used.
QString FeaturesNotLoaded(const QString& name);

// Counting a stack of notes. Totals are written as plain digits: a thousands separator
// would be read as a pause, or as two numbers.
QString CountingStarted(std::int64_t total);
QString CountingEnded(std::int64_t total);
QString CountingEndedByCurrency(std::int64_t total);
QString Counted(const QString& answer, std::int64_t total);
QString NotCounted(const QString& answer, std::int64_t total);
QString NothingCounted(const QString& answer, std::int64_t total);
QString TakenOff(std::int32_t denomination, std::int64_t total);
QString NothingToTakeOff(std::int64_t total);
QString NotCounting();
QString NoCountWhileTeaching();
QString StartCountingEntry();
QString EndCountingEntry();

// Message boxes.
QString NotReady();
QString RefusedSetting(const QString& option);
QString ScanFailed();
QString UnreadableScan();
QString NothingToSave();
QString Saved(const QString& fileName, const QString& folder);
QString NotSaved(const QString& reason);
QString FileProblem(const QString& path, const QString& reason);
QString ScannerProblem(const QString& what);
QString OtherProblem(const QString& what);
QString Help();
QString Copied();

// Reasons inside NotSaved.
QString FolderNotMade(const QString& folder, const QString& reason);
QString NotAFolder(const QString& folder);
QString AlreadyExists(const QString& path);
QString NoPicturesFolder();
// On standard error, when the settings file is something else.
QString SettingsNotUsed(const QString& path, qint64 limit);
// On standard error, when no folder for the settings is known.
QString NoSettingsFolder();
QString NoFreeNumber();
QString NotWritten(const QString& path);
QString NotWrittenBecause(const QString& path, const QString& reason);

// The context menu.
QString CopyAnswer();
QString AboutEntry();
QString HelpEntry();
QString TeachEntry();

// Teaching a currency: the fields.
QString TeachTitle();
QString TeachIntro();
QString NameLabel();
QString DenominationsLabel();
QString WidthsLabel();
QString HeightsLabel();
QString ColourChoice();
QString BitonalChoice();
QString BadName();
QString BadDenominations();
QString BadWidths();
QString BadHeights();
QString ReplaceQuestion(const QString& name);
QString TeachHelp();

// Teaching a currency: the steps, said in the result box.
QString LayBill(int denomination, int side, int orient);
QString LaySecondBill(int denomination, int side, int orient);
QString Found(const QString& next);
QString NoBillFound(const QString& again);
QString WrongSize(int widthMm, int heightMm, const QString& again);
QString BlankCorners(const QString& again);
QString LooksLike(int denomination, const QString& again);
QString StopQuestion(const QString& name);
QString Stopped(const QString& name);
// While the scans are made into the currency's files.
QString Making(const QString& name);
QString Ready(const QString& name);
QString ReadyButAlike(const QString& name);
QString CurrencyNotSaved(const QString& name, const QString& reason);
// Before teaching begins, when what it makes could not be kept.
QString CannotTeach(const QString& reason);
// The reason inside CannotTeach and CurrencyNotSaved.
QString NoCurrencyFolder();
QString NotReplaced(const QString& name);
QString SaveAgain();

}  // namespace DialogText
