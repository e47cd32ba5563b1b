// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: a file's identity is its volume serial and file index.
#include "store/FileStamp.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

#include <qt_windows.h>

namespace zorbelt {

FileStamp stampFromHost(const _BY_HANDLE_FILE_INFORMATION& info)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // Hundreds of nanoseconds since 1601, as nanoseconds since 1970.
    const qint64 ticks =
        (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    stamp.modifiedNs = (ticks - 116444736000000000LL) * 100;
    return stamp;
}
FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    // No access asked, only the attributes: a file another program holds open is still seen.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
            error == ERROR_INVALID_NAME)
            return stamp;
        throw Failure::fromLastError();
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool told = GetFileInformationByHandle(handle, &info);
    const Failure failure = told ? Failure(QString()) : Failure::fromLastError();
    CloseHandle(handle);
    if (!told)
        throw failure;
    stamp = stampFromHost(info);
    return stamp;
}
} // namespace zorbelt
