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
    FileNotFound,      ///< a file looked up that is not there
    FolderExists,      ///< a folder made where a name is taken
    FolderNotEmpty,    ///< a folder removed that holds something
};

inline QString hostText(HostError error)
{
#ifdef Q_OS_WIN
    DWORD code = ERROR_FILE_NOT_FOUND;
    switch (error) {
    case HostError::FileNotFound: code = ERROR_FILE_NOT_FOUND; break;
    case HostError::FolderExists: code = ERROR_ALREADY_EXISTS; break;
    case HostError::FolderNotEmpty: code = ERROR_DIR_NOT_EMPTY; break;
    }
    return qt_error_string(int(code)).trimmed();
#else
    switch (error) {
    case HostError::FileNotFound: return QStringLiteral("No such file or directory");
    case HostError::FolderExists: return QStringLiteral("File exists");
    case HostError::FolderNotEmpty: return QStringLiteral("Directory not empty");
    }
    return QString();
#endif
}

} // namespace zorbelt::test
