// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words a host has for a failure, as the store passes them on: a test compares the wording
// of the host it runs on (POSIX's strerror, Windows' own system messages).

#include <QString>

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
    // Windows' error codes (winerror.h), named here: its header's macros would rename the
    // tests' own classes (FindWindow).
    int code = 2; // ERROR_FILE_NOT_FOUND
    switch (error) {
    case HostError::FileNotFound: code = 2; break;    // ERROR_FILE_NOT_FOUND
    case HostError::PathNotFound: code = 3; break;    // ERROR_PATH_NOT_FOUND
    case HostError::FileExists: code = 80; break;     // ERROR_FILE_EXISTS
    case HostError::FolderExists: code = 183; break;  // ERROR_ALREADY_EXISTS
    case HostError::FolderNotEmpty: code = 145; break; // ERROR_DIR_NOT_EMPTY
    case HostError::IsAFolder: code = 5; break;       // ERROR_ACCESS_DENIED
    case HostError::NotAFolder: code = 267; break;    // ERROR_DIRECTORY
    }
    return qt_error_string(code).trimmed();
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
