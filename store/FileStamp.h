// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

struct stat;
struct _BY_HANDLE_FILE_INFORMATION;

namespace zorbelt {

/// @brief What an entry file was when the window last read or wrote it: enough to tell whether
/// another writer (a second window, an editor, a sync tool) has touched it since.
///
/// The identity (device, inode, size, modification time) is the cheap test; the digest of the
/// bytes decides when the identity moved but the content may not have (a file touched, or
/// replaced by a copy of itself), and when the identity cannot be trusted: a file modified just
/// before it was seen may be modified again within the same tick of its file system's clock
/// (two seconds on FAT, one over SFTP), leaving size and time as they were.
struct FileStamp
{
    bool exists = false;
    bool folder = false; ///< a folder stands under the name, which no save replaces
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    QByteArray digest; ///< of the bytes seen; empty when they were not read
    qint64 seenNs = 0; ///< when the bytes were read or written, on the wall clock

    bool sameIdentity(const FileStamp& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNs == other.modifiedNs;
    }
};

/// stamp with the digest of the bytes it holds, seen now.
FileStamp withContent(FileStamp stamp, const QByteArray& bytes);

/// The identity the host's description of a file gives, without a digest: on Windows its
/// volume's serial number and its index on that volume stand for device and inode.
#ifdef Q_OS_WIN
FileStamp stampFromHost(const _BY_HANDLE_FILE_INFORMATION& info);
#else
FileStamp stampFromHost(const struct stat& info);
#endif

/// The identity of the file at path now, without its digest; exists is false when nothing is
/// there. Throws Failure when the host cannot tell (the folder cannot be searched).
FileStamp stampOf(const QString& path);

/// Whether now (a stamp without digest) is certainly the file seen: the same identity, and seen
/// long enough after its last change that no later change can have kept its time. When false,
/// only the bytes can tell.
bool identityHolds(const FileStamp& now, const FileStamp& seen);

/// @brief What a comparison of an entry with what the window saw found.
enum class DiskChange
{
    None,     ///< it is exactly what was seen
    Changed,  ///< another writer changed or replaced it
    Removed,  ///< it is gone
    Unopened, ///< something stands under the name that the window never read
};

/// Compares the file at path now with seen (what was read or written there; exists false when
/// the window never read it). A moved identity is read again and its digest compared, so a file
/// only touched counts as unchanged.
DiskChange compareWithDisk(const QString& path, const FileStamp& seen);

} // namespace zorbelt
