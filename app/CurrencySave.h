#pragma once
// Writing a taught currency's files into the user's currency folder.

#include <string>

#include <QString>

// Makes the folder if needed and writes folder + name + ".ezm" whole or not at all
// (through a file beside it that replaces the old one only once written); false, with
// the reason as the user should read it, when it cannot.
bool SaveCurrencyFile(const QString& folder, const QString& name, const std::string& bytes, QString* reason);

// The same for the feature file beside it, folder + name + ".ezf", once the model is saved.
bool SaveFeatureFile(const QString& folder, const QString& name, const std::string& bytes, QString* reason);

// Removes a feature file an earlier currency of that name left, which the new model would
// not match; false, with the reason, when it is there and stays.
bool RemoveFeatureFile(const QString& folder, const QString& name, QString* reason);
