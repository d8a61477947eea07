/*
 * Puts a currency's two files on disk, each replaced as a whole or left as it was, and deletes the
 * .ezf one on request. Only the .ezm save makes the folder, so in a new folder it has to come
 * first. The reason is written on failure alone.
 */
#include "app/CurrencySave.h"

#include <filesystem>
#include <system_error>

#include <QFile>
#include <QSaveFile>

#include "app/DialogText.h"

namespace {

bool SaveWhole(const QString& path, const std::string& bytes, QString* reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = DialogText::NotWrittenBecause(path, file.errorString());
        return false;
    }
    // The order matters: a short write skips commit(), and a QSaveFile destroyed uncommitted
    // leaves the old file untouched.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        *reason = DialogText::NotWrittenBecause(path, file.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool SaveCurrencyFile(const QString& folder, const QString& name, const std::string& bytes, QString* reason) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (error) {
        *reason = DialogText::FolderNotMade(folder, QString::fromLocal8Bit(error.message().c_str()));
        return false;
    }
    // The folder must end in '/': "/c/" and "EUR" give "/c/EUR.ezm", but "/c" would give
    // "/cEUR.ezm".
    return SaveWhole(folder + name + QStringLiteral(".ezm"), bytes, reason);
}

bool SaveFeatureFile(const QString& folder, const QString& name, const std::string& bytes, QString* reason) {
    return SaveWhole(folder + name + QStringLiteral(".ezf"), bytes, reason);
}

bool RemoveFeatureFile(const QString& folder, const QString& name, QString* reason) {
    QFile file(folder + name + QStringLiteral(".ezf"));
    // A file that is not there counts as removed.
    if (!file.exists() || file.remove()) return true;
    *reason = file.errorString();
    return false;
}
