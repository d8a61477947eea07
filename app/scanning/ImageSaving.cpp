// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scanning/ImageSaving.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/base/DialogText.h"
#include "app/base/FolderMaking.h"
#include "app/scanning/ImageNumbering.h"
#include "imagefile/TiffWrite.h"

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Writes the scan into path, a new empty file made for it; removes it on failure.
bool WriteScan(const imagefile::ScanImageData& image, const QString& path, QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    const auto width = static_cast<std::uint16_t>(image.width);
    const auto height = static_cast<std::uint16_t>(image.height);
    const auto resolution = static_cast<std::uint16_t>(image.resolution);
    int fileError = 0;
    // The writer follows the depth the scan was read with.
    const int written = image.isColour() ? WriteRgbTiff(name.constData(), width, height, resolution, resolution,
                                                        image.buffer.get(), 1, false, &fileError)
                                         : WriteBitonalTiff(name.constData(), width, height, resolution, resolution, 0,
                                                            image.buffer.get(), 1, false, &fileError);
    if (written) return true;
    *reason = fileError ? DialogText::NotWrittenBecause(path, SystemReason(fileError)) : DialogText::NotWritten(path);
    // The file was made new for this image, so a half-written one is ours to take away.
    QFile::remove(path);
    return false;
}

}  // namespace

QString SaveScanImage(const imagefile::ScanImageData& image, const QString& programFolder) {
    QString reason;
    // The path is the program's or the pictures folder and a number, nothing from the scan.
    // Without a home Qt would name a folder in the root; nothing is saved there.
    const bool homeKnown = QDir::isAbsolutePath(qEnvironmentVariable("HOME"));
    const QString pictures = homeKnown ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : QString();
    const QString folderPath = ImagesFolder(programFolder, pictures);
    // The pictures folder itself may not be there yet on a new account.
    if (folderPath.isEmpty()) {
        reason = DialogText::NoPicturesFolder();
    } else if (folderPath != programFolder + QStringLiteral("Images")) {
        if (const int error = MakeFolderPath(pictures))
            reason = DialogText::FolderNotMade(pictures, SystemReason(error));
    }
    const QFileInfo folderInfo(folderPath);
    if (!reason.isEmpty()) {
        // The pictures folder's reason stands.
    } else if (!folderInfo.exists() && !folderInfo.isSymLink()) {
        if (::mkdir(QFile::encodeName(folderPath).constData(), 0777) != 0) {
            reason = DialogText::FolderNotMade(folderPath, SystemReason(errno));
        }
    } else if (!folderInfo.isDir()) {
        reason = DialogText::NotAFolder(folderPath);
    }
    QString savedPath;
    if (reason.isEmpty()) {
        const NewImageFile made = CreateNextImageFile(folderPath);
        if (made.exhausted) {
            reason = DialogText::NoFreeNumber();
        } else if (made.error == EEXIST) {
            reason = DialogText::AlreadyExists(made.path);
        } else if (made.error != 0) {
            reason = DialogText::NotWrittenBecause(made.path, SystemReason(made.error));
        } else if (WriteScan(image, made.path, &reason)) {
            savedPath = made.path;
        }
    }
    if (!reason.isEmpty()) return DialogText::NotSaved(reason);
    const QFileInfo saved(savedPath);
    return DialogText::Saved(saved.fileName(), QDir::toNativeSeparators(saved.absolutePath()));
}
