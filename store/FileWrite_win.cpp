// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half.
#include "store/FileWrite.h"

#include "store/Failure.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "store/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <qt_windows.h>

namespace zorbelt {

namespace {

const wchar_t* native(const QString& path)
{
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

// Writes all of bytes and flushes them to the disk; throws Failure with the host's words.
void writeWhole(HANDLE file, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(std::min<qint64>(left, 1 << 30)), &written, nullptr))
            throw Failure::fromLastError();
        data += written;
        left -= written;
    }
    if (!FlushFileBuffers(file))
        throw Failure::fromLastError();
}

// What was just written, told by the handle that wrote it: read by name after the move, another
// writer landing in between would be taken for this save and later overwritten unasked.
FileStamp stampOfOpen(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file, &info))
        throw Failure::fromLastError();
    FileStamp stamp = stampFromHost(info);
    return stamp;
}

// The one safe fallback: a folder that refuses new files while the entry itself is writable.
FileStamp writeInPlace(const QString& path, const QByteArray& bytes)
{
    const HANDLE file = CreateFileW(native(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw Failure::fromLastError();
    FileStamp stamp;
    try {
        writeWhole(file, bytes);
        stamp = stampOfOpen(file);
    } catch (const Failure&) {
        CloseHandle(file);
        throw;
    }
    if (!CloseHandle(file))
        throw Failure::fromLastError();
    return stamp;
}

} // namespace

// A hidden temporary beside the entry, written whole and flushed, then moved over the entry with
// write-through: a failure at any step leaves the old entry whole. Nobody else may open the
// temporary while it is written, which is how the next save's clearing tells it from a leftover.
FileStamp replaceFileContent(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isDir())
        throw Failure::fromErrno(EISDIR);
    const QString folder = folderOf(path);
    // What a killed save left here goes first, as on POSIX hosts: nothing else ever would.
    clearSaveLeftovers(folder);
    QString temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (;;) {
        temporary = joinPath(folder, saveTemporaryNameFor(lastComponent(path)));
        file = CreateFileW(native(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const Failure failure = Failure::fromLastError();
        if (error == ERROR_ACCESS_DENIED && QFileInfo(path).isWritable())
            return writeInPlace(path, bytes);
        throw failure;
    }
    FileStamp stamp;
    try {
        writeWhole(file, bytes);
        stamp = stampOfOpen(file);
    } catch (const Failure&) {
        CloseHandle(file);
        DeleteFileW(native(temporary));
        throw;
    }
    // Closed before the move, so a failure here has one meaning: nothing was saved.
    if (!CloseHandle(file)) {
        const Failure failure = Failure::fromLastError();
        DeleteFileW(native(temporary));
        throw failure;
    }
    SetFileAttributesW(native(temporary), FILE_ATTRIBUTE_NORMAL);
    try {
        moveOver(temporary, path);
    } catch (const Failure&) {
        DeleteFileW(native(temporary));
        throw;
    }
    return stamp;
}

FileStamp createFileWithContent(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Failure(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString description = file.errorString();
        file.close();
        file.remove();
        throw Failure(description);
    }
    file.close();
    return stampOf(path);
}

int clearSaveLeftovers(const QString& folder)
{
    // A temporary a save is still writing is open without sharing: it cannot be deleted, and
    // stays. One that can be deleted is left over by a save that was killed.
    int cleared = 0;
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!isSaveTemporaryName(name))
            continue;
        const QString path = joinPath(folder, name);
        SetFileAttributesW(native(path), FILE_ATTRIBUTE_NORMAL);
        if (DeleteFileW(native(path)))
            ++cleared;
        else
            SetFileAttributesW(native(path), FILE_ATTRIBUTE_HIDDEN);
    }
    return cleared;
}

} // namespace zorbelt
