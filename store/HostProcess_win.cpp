// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half.
#include "store/HostProcess.h"

#include <qt_windows.h>

namespace zorbelt {

bool processGone(qint64 pid)
{
    if (pid <= 0)
        return false;
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    // A handle may still name a process that has ended and not yet been reaped.
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

void setHidden(const QString& path, bool hidden)
{
    const auto* name = reinterpret_cast<const wchar_t*>(path.utf16());
    const DWORD attributes = GetFileAttributesW(name);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(name, hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN)
                                    : (attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN)));
}

} // namespace zorbelt
