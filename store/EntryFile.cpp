#include "EntryFile.h"

#include "CodePage.h"
#include "Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zorbelt {

namespace {

QByteArray entryBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 2);
    EncodeCodePage(text, bytes);
    bytes.append("\r\n");
    return bytes;
}

// QSaveFile words a refused entry itself ("Existing file ... is not writable"); ask the host for
// its own reason so the user sees the same wording as for every other failure.
Failure openFailure(const QString& path, const QSaveFile& file)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Failure::fromErrno(EISDIR);
#ifndef Q_OS_WIN
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return Failure::fromErrno(errno);
#endif
    return Failure(file.errorString());
}

} // namespace

void WriteEntryText(const QString& path, const QString& text)
{
    const QByteArray bytes = entryBytes(text);
    QSaveFile file(path);
    // Only a folder that refuses new files while the entry itself is writable falls back to a
    // direct write; a save that opened and then failed is never retried in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        throw openFailure(path, file);
    if (file.write(bytes) != bytes.size()) {
        const QString description = file.errorString();
        file.cancelWriting();
        throw Failure(description);
    }
    if (!file.commit())
        throw Failure(file.errorString());
}

void CreateEntry(const QString& path)
{
    const QByteArray bytes = entryBytes(QStringLiteral("[New]"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Failure(file.errorString());
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        const QString description = file.errorString();
        file.close();
        file.remove(); // the file is ours and half made; leave no empty entry behind
        throw Failure(description);
    }
}

void DeleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
