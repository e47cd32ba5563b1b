// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryFile.h"

#include "store/EntryHistory.h"
#include "store/FileWrite.h"
#include "store/FolderLock.h"
#include "store/Paths.h"
#include "store/Texts.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace zorbelt {

namespace {

QString staleDescription(DiskChange change, const QString& name)
{
    switch (change) {
    case DiskChange::Changed:
        return StoreText::tr("%1 was changed on disk since you opened it.").arg(name);
    case DiskChange::Removed:
        return StoreText::tr("%1 was removed from disk since you opened it.").arg(name);
    case DiskChange::Unopened:
        return StoreText::tr("%1 already exists on disk, and this window has not opened it.")
            .arg(name);
    case DiskChange::None:
        break;
    }
    return {};
}

} // namespace

EncodedText encodeEntryText(const QString& text, TextEncoding encoding)
{
    EncodedText encoded = encodeText(text, encoding);
    encoded.bytes.append("\r\n");
    return encoded;
}

SavedEntry writeEntryText(const QString& path, const QString& text, TextEncoding encoding)
{
    EncodedText encoded = encodeEntryText(text, encoding);
    SavedEntry saved;
    saved.stamp = withContent(replaceFileContent(path, encoded.bytes), encoded.bytes);
    saved.encoding = encoded.encoding;
    saved.bytes = std::move(encoded.bytes);
    return saved;
}

namespace {

// The check, what the save replaces and the write, all under the folder's lock: what is kept as
// "previous" is exactly what the write replaced.
SavedEntry checkedSave(const QString& path, const FileStamp& seen, bool overwrite,
                       const QByteArray* seenBytes, const FolderLock* taken, EntryHistory* history,
                       const std::function<SavedEntry()>& write)
{
    std::optional<FolderLock> own;
    if (!taken)
        own.emplace(folderOf(path));
    if (!overwrite) {
        const DiskChange change = compareWithDisk(path, seen);
        if (change != DiskChange::None)
            throw StaleEntry(staleDescription(change, lastComponent(path)));
    }
    std::optional<QByteArray> previous;
    if (!overwrite && seen.exists && seenBytes) {
        previous = *seenBytes; // the check found the entry as it was seen
    } else {
        QFile old(path);
        if (old.open(QIODevice::ReadOnly))
            previous = old.readAll();
    }
    // What the save replaces is kept before it is replaced: killed at any instant, the save
    // leaves the old entry or the new one, and the old one is in the history.
    QString version;
    if (history && previous) {
        // A folder that refuses new files is written in place, into the very file a second
        // name would keep.
        const bool replacedByNewFile = QFileInfo(folderOf(path)).isWritable();
        version = history->keep(path, *previous, replacedByNewFile);
    }
    SavedEntry saved;
    try {
        saved = write();
    } catch (const Failure&) {
        if (!version.isEmpty())
            history->drop(version); // the entry still holds what it kept
        throw;
    }
    if (!version.isEmpty()) {
        // The save is done: what follows can only tidy the history, never fail the save.
        try {
            // The host wrote in place after all: the version shares the new bytes' file. It gets
            // the old bytes back as a file of its own.
            const FileStamp kept = stampOf(version);
            if (kept.inode == saved.stamp.inode && kept.device == saved.stamp.device) {
                history->keep(path, *previous, false);
                QFile::remove(version);
            }
            history->prune(path);
        } catch (const Failure&) {
        }
    }
    saved.previous = std::move(previous);
    return saved;
}

} // namespace

SavedEntry saveEntryText(const QString& path, const QString& text, TextEncoding encoding,
                         const FileStamp& seen, bool overwrite, const QByteArray* seenBytes,
                         const FolderLock* taken, EntryHistory* history)
{
    return checkedSave(path, seen, overwrite, seenBytes, taken, history,
                       [&] { return writeEntryText(path, text, encoding); });
}

SavedEntry saveEntryBytes(const QString& path, const QByteArray& bytes, const FileStamp& seen,
                          bool overwrite, const QByteArray* seenBytes, const FolderLock* taken,
                          EntryHistory* history)
{
    return checkedSave(path, seen, overwrite, seenBytes, taken, history, [&] {
        SavedEntry saved;
        saved.stamp = withContent(replaceFileContent(path, bytes), bytes);
        saved.encoding = detectEncoding(bytes.constData(), bytes.size());
        saved.bytes = bytes;
        return saved;
    });
}

MadeEntry createEntry(const QString& path)
{
    MadeEntry made{{}, QByteArrayLiteral("[New]\r\n")};
    made.stamp = withContent(createFileWithContent(path, made.bytes), made.bytes);
    return made;
}

void deleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
