// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/teaching/TeachingFiles.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <QFile>
#include <QSaveFile>

#include "app/base/DialogText.h"
#include "app/base/FolderMaking.h"
#include "platform/File.h"
#include "platform/FolderLock.h"

namespace {

// Written whole, not yet in place; nothing, with the reason, when it cannot be.
std::unique_ptr<QSaveFile> WriteWhole(const QString& path, const std::string& bytes, QString* reason) {
    // QSaveFile writes to a temporary file and replaces path only on commit. Destroyed
    // uncommitted, it drops what was written and leaves the file at path as it was, so each early
    // return in SaveTaughtCurrency needs no clean-up.
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly) ||
        file->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        *reason = DialogText::NotWrittenBecause(path, file->errorString());
        return nullptr;
    }
    return file;
}

bool MakeFolder(const QString& folder, QString* reason) {
    // MakeFolderPath gives 0 for success, otherwise a system error number, which is turned into
    // text for the reason.
    const int error = MakeFolderPath(folder);
    if (error == 0) return true;
    *reason = DialogText::FolderNotMade(folder, QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

}  // namespace

bool SaveTaughtCurrency(const QString& folder, const QString& name, const TaughtModel& model, QString* reason) {
    if (!MakeFolder(folder, reason)) return false;
    const QString modelPath = folder + name + QStringLiteral(".ezm");
    const QString featurePath = folder + name + QStringLiteral(".ezf");
    const QByteArray featureName = QFile::encodeName(featurePath);
    // The model is the part that must succeed, so it is written first: when it fails, the features
    // are not tried and nothing in place has changed.
    std::unique_ptr<QSaveFile> modelFile = WriteWhole(modelPath, model.bytes, reason);
    if (!modelFile) return false;
    // A failure with the features does not end the save. Its text is kept apart from *reason,
    // which the caller reads only for a model that was not saved.
    QString whyNoFeatures;
    std::unique_ptr<QSaveFile> featureFile;
    if (model.features)
        featureFile = WriteWhole(featurePath, *model.features, &whyNoFeatures);
    else
        whyNoFeatures =
            QStringLiteral("%1: not made: %2").arg(featurePath, QString::fromStdString(model.whyNoFeatures));

    // The lock notaro-make-model takes on the folder it writes a pair into.
    std::optional<platform::FolderLock> lock;
    try {
        // The lock object is declared outside the try, so it is held past this block to the end of
        // the function and covers both commits. The long writing is already done by then, which
        // keeps the time under the lock short.
        lock.emplace(QFile::encodeName(folder).toStdString());
    } catch (const platform::FileException& e) {
        *reason = DialogText::NotWrittenBecause(modelPath, QString::fromLocal8Bit(std::strerror(e.error())));
        return false;
    }
    // The feature file first: until the model follows, the earlier model meets a feature
    // file made for another, which is refused when it is loaded.
    if (featureFile && !featureFile->commit()) {
        whyNoFeatures = DialogText::NotWrittenBecause(featurePath, featureFile->errorString());
        // Dropping the file sends a failed commit into the branch below, the same one taken when
        // the features were never made.
        featureFile.reset();
    }
    if (!featureFile) {
        std::fprintf(stderr, "%s; the corners alone are used\n", whyNoFeatures.toLocal8Bit().constData());
        // A feature file left from an earlier currency of this name would not belong to the new
        // model. Failing to remove it is reported but does not stop the save.
        QFile earlier(featurePath);
        if (earlier.exists() && !earlier.remove())
            std::fprintf(stderr, "%s: the feature file of an earlier currency could not be removed: %s\n",
                         featureName.constData(), earlier.errorString().toLocal8Bit().constData());
    }
    if (!modelFile->commit()) {
        *reason = DialogText::NotWrittenBecause(modelPath, modelFile->errorString());
        return false;
    }
    return true;
}
