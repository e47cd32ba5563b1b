#include "Items.h"

#include "CodePage.h"
#include "Failure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace zorbelt {

namespace {

class ItemScanner
{
public:
    explicit ItemScanner(const QByteArray& bytes)
        : m_pos(bytes.constData()), m_end(bytes.constData() + bytes.size())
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
        QString item = DecodeCodePage(start, m_pos - start);
        consumeSeparator();
        return item;
    }

private:
    QString quoted()
    {
        const char* start = ++m_pos;
        const void* close = std::memchr(start, '"', size_t(m_end - start));
        m_pos = close ? static_cast<const char*>(close) : m_end;
        QString item = DecodeCodePage(start, m_pos - start);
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
};

} // namespace

QStringList ParseItems(const QByteArray& bytes)
{
    QStringList items;
    ItemScanner scanner(bytes);
    while (!scanner.atEnd())
        items.append(scanner.next());
    return items;
}

QStringList ReadItems(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Qt words this one itself; the host's wording is what every other failure shows.
        if (QFileInfo(path).isDir())
            throw Failure::fromErrno(EISDIR);
        throw Failure(file.errorString());
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(file.errorString());
    return ParseItems(bytes);
}

bool ReadsBackAsOneItem(const QString& text)
{
    QByteArray bytes;
    try {
        EncodeCodePage(text, bytes);
    } catch (const Failure&) {
        return true; // the write itself will refuse it; quoting cannot help
    }
    bytes.append("\r\n");
    const QStringList items = ParseItems(bytes);
    return items.size() == 1 && items.first() == text;
}

} // namespace zorbelt
