// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words a host has for a failure, as the store passes them on: a test compares the wording
// of the host it runs on (POSIX's strerror, Windows' own system messages).

#include <QString>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zorbelt::test {

enum class HostError {
    FileNotFound,   ///< a file looked up that is not there
    PathNotFound,   ///< a folder on the way that is not there
    FileExists,     ///< a file made where a name is taken
    FolderExists,   ///< a folder made where a name is taken
    FolderNotEmpty, ///< a folder removed that holds something
    IsAFolder,      ///< a file's deletion aimed at a folder
    NotAFolder,     ///< a folder's removal aimed at a file
};

inline QString hostText(HostError error)
{
#ifdef Q_OS_WIN
    DWORD code = ERROR_FILE_NOT_FOUND;
    switch (error) {
    case HostError::FileNotFound: code = ERROR_FILE_NOT_FOUND; break;
    case HostError::PathNotFound: code = ERROR_PATH_NOT_FOUND; break;
    case HostError::FileExists: code = ERROR_FILE_EXISTS; break;
    case HostError::FolderExists: code = ERROR_ALREADY_EXISTS; break;
    case HostError::FolderNotEmpty: code = ERROR_DIR_NOT_EMPTY; break;
    case HostError::IsAFolder: code = ERROR_ACCESS_DENIED; break;
    case HostError::NotAFolder: code = ERROR_DIRECTORY; break;
    }
    return qt_error_string(int(code)).trimmed();
#else
    switch (error) {
    case HostError::FileNotFound:
    case HostError::PathNotFound: return QStringLiteral("No such file or directory");
    case HostError::FileExists:
    case HostError::FolderExists: return QStringLiteral("File exists");
    case HostError::FolderNotEmpty: return QStringLiteral("Directory not empty");
    case HostError::IsAFolder: return QStringLiteral("Is a directory");
    case HostError::NotAFolder: return QStringLiteral("Not a directory");
    }
    return QString();
#endif
}

} // namespace zorbelt::test
