// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryFile.h"

#include "store/FileWrite.h"
#include "store/FolderLock.h"
#include "store/Paths.h"

#include <QFile>

namespace zorbelt {

namespace {

QString staleDescription(DiskChange change, const QString& name)
{
    switch (change) {
    case DiskChange::Changed:
        return QStringLiteral("%1 was changed on disk since you opened it.").arg(name);
    case DiskChange::Removed:
        return QStringLiteral("%1 was removed from disk since you opened it.").arg(name);
    case DiskChange::Unopened:
        return QStringLiteral("%1 already exists on disk, and this window has not opened it.")
            .arg(name);
    case DiskChange::None:
        break;
    }
    return {};
}

} // namespace

SavedEntry writeEntryText(const QString& path, const QString& text, TextEncoding encoding)
{
    EncodedText encoded = encodeText(text, encoding);
    encoded.bytes.append("\r\n");
    SavedEntry saved;
    saved.stamp = withContent(replaceFileContent(path, encoded.bytes), encoded.bytes);
    saved.encoding = encoded.encoding;
    return saved;
}

SavedEntry saveEntryText(const QString& path, const QString& text, TextEncoding encoding,
                         const FileStamp& seen, bool overwrite)
{
    const FolderLock lock(folderOf(path));
    if (!overwrite) {
        const DiskChange change = compareWithDisk(path, seen);
        if (change != DiskChange::None)
            throw StaleEntry(staleDescription(change, lastComponent(path)));
    }
    return writeEntryText(path, text, encoding);
}

FileStamp createEntry(const QString& path)
{
    const QByteArray content = QByteArrayLiteral("[New]\r\n");
    return withContent(createFileWithContent(path, content), content);
}

void deleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
