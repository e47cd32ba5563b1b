// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half.
#include "store/HostFiles.h"

#include "store/Failure.h"

#include <QDir>

#include <qt_windows.h>

namespace zorbelt {

namespace {

const wchar_t* wide(const QString& native)
{
    return reinterpret_cast<const wchar_t*>(native.utf16());
}

} // namespace

bool hardLink(const QString& from, const QString& to)
{
    return CreateHardLinkW(wide(QDir::toNativeSeparators(to)), wide(QDir::toNativeSeparators(from)),
                           nullptr);
}

void syncFolder(const QString& folder)
{
    Q_UNUSED(folder);
}

// Half a second: a scanner reads a file just written in far less, and a save must not seem to
// hang on one that keeps the file.
constexpr int kTries = 50;
constexpr DWORD kPauseMs = 10;

void moveOver(const QString& from, const QString& to)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    for (int tries = 1;; ++tries) {
        if (MoveFileExW(wide(source), wide(target),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
                          error == ERROR_LOCK_VIOLATION;
        if (!held || tries == kTries) {
            SetLastError(error);
            throw Failure::fromLastError();
        }
        Sleep(kPauseMs);
    }
}

void makeFolder(const QString& path)
{
    if (!CreateDirectoryW(wide(QDir::toNativeSeparators(path)), nullptr))
        throw Failure::fromLastError();
}

void requireFolder(const QString& path)
{
    const DWORD attributes = GetFileAttributesW(wide(QDir::toNativeSeparators(path)));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        throw Failure::fromLastError();
    // A junction or a folder link is a reparse point: not this catalogue's own folder.
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        SetLastError(ERROR_DIRECTORY);
        throw Failure::fromLastError();
    }
}

void removeEmptyFolder(const QString& path)
{
    if (RemoveDirectoryW(wide(QDir::toNativeSeparators(path))))
        return;
    const Failure failure = Failure::fromLastError();
    if (GetLastError() == ERROR_DIR_NOT_EMPTY)
        throw FolderNotEmpty(failure.description());
    throw failure;
}

} // namespace zorbelt
