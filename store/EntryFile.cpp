#include "EntryFile.h"

#include "Failure.h"
#include "FileWrite.h"

#include <QFile>

namespace zorbelt {

TextEncoding WriteEntryText(const QString& path, const QString& text, TextEncoding encoding)
{
    EncodedText encoded = encodeText(text, encoding);
    encoded.bytes.append("\r\n");
    replaceFileContent(path, encoded.bytes);
    return encoded.encoding;
}

void CreateEntry(const QString& path)
{
    createFileWithContent(path, QByteArrayLiteral("[New]\r\n"));
}

void DeleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
