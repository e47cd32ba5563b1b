// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: C runtime descriptors over the host's handles.
#include "store/Descriptor.h"

#include "store/Failure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <qt_windows.h>

#include <fcntl.h>
#include <io.h>

namespace zorbelt {

namespace {

HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

} // namespace

void Descriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    if (_close(fd) != 0)
        throw Failure::fromErrno(errno);
}

void closeDescriptor(int fd)
{
    _close(fd);
}

OpenedFile openForReading(const QString& path)
{
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const Failure failure = Failure::fromLastError();
        // A folder cannot be opened as a file at all: say what it is, as POSIX hosts do.
        const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw Failure::fromErrno(EISDIR);
        throw failure;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        throw Failure::fromErrno(errno);
    }
    OpenedFile opened{Descriptor(fd), GetFileType(handle) == FILE_TYPE_DISK, {}};
    opened.stamp = stampOfDescriptor(fd);
    if (opened.stamp.folder)
        throw Failure::fromErrno(EISDIR);
    return opened;
}

FileStamp stampOfDescriptor(int fd)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handleOf(fd), &info))
        throw Failure::fromLastError();
    return stampFromHost(info);
}

qint64 readAt(int fd, char* data, qint64 size, qint64 offset)
{
    OVERLAPPED at{};
    at.Offset = DWORD(offset & 0xffffffff);
    at.OffsetHigh = DWORD(offset >> 32);
    DWORD got = 0;
    if (!ReadFile(handleOf(fd), data, DWORD(std::min<qint64>(size, 1 << 30)), &got, &at))
        return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
    return got;
}

qint64 readSome(int fd, char* data, qint64 size)
{
    DWORD got = 0;
    if (!ReadFile(handleOf(fd), data, DWORD(std::min<qint64>(size, 1 << 30)), &got, nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE)
            return 0;
        throw Failure::fromLastError();
    }
    return got;
}

bool waitReadable(int fd, int waitMs)
{
    // A pipe says how much waits in it; a device is read as it comes.
    const HANDLE handle = handleOf(fd);
    if (GetFileType(handle) != FILE_TYPE_PIPE)
        return true;
    for (int waited = 0;; waited += 5) {
        DWORD available = 0;
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr))
            return true; // its writer is gone: the read says so
        if (available > 0)
            return true;
        if (waited >= waitMs)
            return false;
        Sleep(5);
    }
}

int duplicateDescriptor(int fd)
{
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), handleOf(fd), GetCurrentProcess(), &copy, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
        return -1;
    const int duplicate = _open_osfhandle(reinterpret_cast<intptr_t>(copy), _O_RDONLY | _O_BINARY);
    if (duplicate < 0)
        CloseHandle(copy);
    return duplicate;
}

} // namespace zorbelt
