// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryFile.h"

#include "store/Failure.h"
#include "store/FileWrite.h"

#include <QFile>

namespace zorbelt {

TextEncoding writeEntryText(const QString& path, const QString& text, TextEncoding encoding)
{
    EncodedText encoded = encodeText(text, encoding);
    encoded.bytes.append("\r\n");
    replaceFileContent(path, encoded.bytes);
    return encoded.encoding;
}

void createEntry(const QString& path)
{
    createFileWithContent(path, QByteArrayLiteral("[New]\r\n"));
}

void deleteEntry(const QString& path)
{
    QFile file(path);
    if (!file.remove())
        throw Failure(file.errorString());
}

} // namespace zorbelt
