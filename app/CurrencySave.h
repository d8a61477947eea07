#pragma once
// Writing a taught currency's model file into the user's currency folder.

#include <string>

#include <QString>

// Makes the folder if needed and writes folder + name + ".ezm" whole or not at all
// (through a file beside it that replaces the old one only once written); false, with
// the reason as the user should read it, when it cannot.
bool SaveCurrencyFile(const QString& folder, const QString& name, const std::string& bytes, QString* reason);
