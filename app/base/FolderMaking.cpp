// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/FolderMaking.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>

#include <QDir>
#include <QFile>

int MakeFolderPath(const QString& folder) {
    const std::string path = QFile::encodeName(QDir::cleanPath(folder)).toStdString();
    if (path.empty()) return ENOENT;
    // Made one step at a time, as mkdir -p does, so that the step that fails gives its
    // own reason (QDir::mkpath gives none).
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        if (::mkdir(path.substr(0, end).c_str(), 0777) != 0 && errno != EEXIST) return errno;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}
