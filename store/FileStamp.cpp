// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStamp.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>

namespace zorbelt {

namespace {

constexpr qint64 kSecondNs = qint64(1000) * 1000 * 1000;
// A file modified this shortly before it was seen may change again without its time moving: the
// clock of a file system that keeps whole seconds ticks every two at most (FAT); one that keeps
// fractions ticks every ten milliseconds at most (exFAT; a kernel tick elsewhere).
constexpr qint64 kCoarseTickNs = 2 * kSecondNs;
constexpr qint64 kFineTickNs = 20 * 1000 * 1000;

bool settled(const FileStamp& seen)
{
    const qint64 tick = seen.modifiedNs % kSecondNs != 0 ? kFineTickNs : kCoarseTickNs;
    return seen.seenNs - seen.modifiedNs > tick;
}

// Not a secret and never stored: only a fingerprint, within one process, that differs when the
// bytes do. A seeded 64-bit hash of Qt's own (AES-based where the processor has it, some thirty
// times the speed of SHA-1), with the length beside it: one accidental collision in 2^64 changes
// is no risk worth reading the file twice for.
QByteArray contentDigest(const QByteArray& bytes)
{
    const size_t hash = qHash(QByteArrayView(bytes), size_t(0x5a17));
    const qint64 length = bytes.size();
    QByteArray digest;
    digest.append(reinterpret_cast<const char*>(&hash), sizeof hash);
    digest.append(reinterpret_cast<const char*>(&length), sizeof length);
    return digest;
}

// The digest of the file as it is now; empty when it cannot be read.
QByteArray fileDigest(const QString& path)
{
    try {
        return contentDigest(readEntryBytes(path));
    } catch (const Failure&) {
        return {};
    }
}

} // namespace

FileStamp withContent(FileStamp stamp, const QByteArray& bytes)
{
    stamp.digest = contentDigest(bytes);
    stamp.seenNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
    return stamp;
}

bool identityHolds(const FileStamp& now, const FileStamp& seen)
{
    return now.sameIdentity(seen) && settled(seen);
}

DiskChange compareWithDisk(const QString& path, const FileStamp& seen)
{
    const FileStamp now = stampOf(path);
    if (now.folder)
        return DiskChange::None; // the write itself refuses it, with the host's words
    if (!now.exists)
        return seen.exists ? DiskChange::Removed : DiskChange::None;
    if (!seen.exists)
        return DiskChange::Unopened;
    if (identityHolds(now, seen))
        return DiskChange::None;
    if (seen.digest.isEmpty() || now.size != seen.size)
        return DiskChange::Changed;
    // Unreadable now counts as changed: it can no longer be read as it was.
    return fileDigest(path) == seen.digest ? DiskChange::None : DiskChange::Changed;
}

} // namespace zorbelt
