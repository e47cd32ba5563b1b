// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryReader.h"

#include "store/Descriptor.h"
#include "store/Failure.h"
#include "store/Texts.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zorbelt {

namespace {

class ValueScanner
{
public:
    // Every separator is ASCII and no byte of a UTF-8 sequence is, so the scan works on bytes
    // in either encoding and only the items are decoded.
    ValueScanner(const char* begin, const char* end, TextEncoding encoding)
        : m_pos(begin), m_end(end), m_encoding(encoding)
    {
    }

    bool atEnd() const { return m_pos == m_end; }

    QString next()
    {
        while (m_pos != m_end && *m_pos == ' ')
            ++m_pos;
        if (m_pos != m_end && *m_pos == '"')
            return quoted();
        const char* start = m_pos;
        skipToSeparator();
        QString item = decodeText(start, m_pos - start, m_encoding);
        consumeSeparator();
        return item;
    }

private:
    QString quoted()
    {
        const char* start = ++m_pos;
        const void* close = std::memchr(start, '"', size_t(m_end - start));
        m_pos = close ? static_cast<const char*>(close) : m_end;
        QString item = decodeText(start, m_pos - start, m_encoding);
        if (m_pos != m_end)
            ++m_pos;
        skipToSeparator(); // text after the closing quote is dropped
        consumeSeparator();
        return item;
    }

    void skipToSeparator()
    {
        while (m_pos != m_end && *m_pos != ',' && *m_pos != '\r' && *m_pos != '\n')
            ++m_pos;
    }

    void consumeSeparator()
    {
        if (m_pos == m_end)
            return;
        if (*m_pos == '\r' && m_pos + 1 != m_end && m_pos[1] == '\n')
            ++m_pos;
        ++m_pos;
    }

    const char* m_pos;
    const char* m_end;
    TextEncoding m_encoding;
};

} // namespace

EntryContent parseEntry(const QByteArray& bytes)
{
    EntryContent content;
    content.encoding = detectEncoding(bytes.constData(), bytes.size());
    const char* begin = bytes.constData() + markSize(content.encoding);
    ValueScanner scanner(begin, bytes.constData() + bytes.size(), content.encoding);
    while (!scanner.atEnd())
        content.items.append(scanner.next());
    return content;
}

QStringList parseItems(const QByteArray& bytes)
{
    return parseEntry(bytes).items;
}

QByteArray readEntryBytes(const QString& path, FileStamp* stamp)
{
    auto tooLarge = [](qint64 size) {
        return Failure(StoreText::tr("The entry holds %1 MiB of text; the value box holds at most "
                                     "%2 MiB, so it was not opened.")
                           .arg(QString::number(double(size) / (1 << 20), 'f', 1))
                           .arg(kMaxEntryBytes >> 20));
    };
    // Without blocking: a FIFO typed into the name box must not hang the open.
    const OpenedFile opened = openForReading(path);
    const int fd = opened.fd.get();
    // A device or a pipe may never end; only a plain file has a size to hold to.
    if (!opened.regular)
        throw Failure(StoreText::tr("This is a device or a pipe, not an entry file, so it was "
                                    "not opened."));
    if (opened.stamp.size > kMaxEntryBytes)
        throw tooLarge(opened.stamp.size);
    // The file may grow while it is read: never read past the bound.
    QByteArray bytes(qsizetype(opened.stamp.size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > kMaxEntryBytes)
                throw tooLarge(got);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxEntryBytes + 1));
        }
        const qint64 n = readSome(fd, bytes.data() + got, bytes.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (stamp)
        *stamp = withContent(opened.stamp, bytes);
    return bytes;
}

EntryContent readEntry(const QString& path)
{
    FileStamp stamp;
    QByteArray bytes = readEntryBytes(path, &stamp);
    EntryContent content = parseEntry(bytes);
    content.stamp = std::move(stamp);
    content.bytes = std::move(bytes);
    return content;
}

QStringList readItems(const QString& path)
{
    return readEntry(path).items;
}

} // namespace zorbelt
