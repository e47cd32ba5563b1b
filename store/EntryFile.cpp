#include "EntryFile.h"

#include "CodePage.h"
#include "Failure.h"
#include "FileWrite.h"

#include <QFile>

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

} // namespace

void WriteEntryText(const QString& path, const QString& text)
{
    replaceFileContent(path, entryBytes(text));
}

void CreateEntry(const QString& path)
{
    createFileWithContent(path, entryBytes(QStringLiteral("[New]")));
}

void DeleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
