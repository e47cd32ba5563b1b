#include "FileLines.h"

#include "TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace zorbelt {

namespace {

constexpr qint64 kBlock = 64 * 1024;
constexpr qsizetype kCacheLines = 2048;

qint64 readAt(int fd, char* data, qint64 size, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size_t(size), offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

FileLines::FileLines(int fd) : m_fd(fd) {}

FileLines::~FileLines()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// From the nearest mark before the line, reading forward over at most 63 short lines.
qint64 FileLines::offsetOf(qint64 index) const
{
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), index,
                                 [](qint64 line, const Mark& m) { return line < m.line; });
    --mark;
    qint64 line = mark->line;
    qint64 offset = mark->offset;
    std::vector<char> block(static_cast<size_t>(kBlock));
    bool afterCr = false;
    while (line < index) {
        const qint64 got = readAt(m_fd, block.data(), kBlock, offset);
        if (got <= 0)
            return -1;
        qint64 i = 0;
        for (; i < got && line < index; ++i) {
            const char c = block[size_t(i)];
            if (afterCr) {
                afterCr = false;
                if (c == '\n')
                    continue; // the LF of a CR LF: the line began after it
            }
            if (c == '\n' || c == '\r') {
                afterCr = c == '\r';
                if (c == '\r' && i + 1 < got && block[size_t(i) + 1] == '\n') {
                    ++i;
                    afterCr = false;
                }
                ++line;
            }
        }
        offset += i;
    }
    if (afterCr) {
        char next = 0;
        if (readAt(m_fd, &next, 1, offset) == 1 && next == '\n')
            ++offset;
    }
    return offset;
}

QString FileLines::line(qint64 index) const
{
    if (index < 0 || index >= m_count)
        return {};
    const auto cached = m_cache.constFind(index);
    if (cached != m_cache.constEnd())
        return *cached;
    QString text;
    const qint64 offset = offsetOf(index);
    if (offset >= 0) {
        QByteArray bytes(qsizetype(kMaxShownLineBytes), Qt::Uninitialized);
        const qint64 got = std::max<qint64>(0, readAt(m_fd, bytes.data(), bytes.size(), offset));
        const char* data = bytes.constData();
        const void* nl = std::memchr(data, '\n', size_t(got));
        const qint64 limit = nl ? static_cast<const char*>(nl) - data : got;
        const void* cr = std::memchr(data, '\r', size_t(limit));
        qint64 end = cr ? static_cast<const char*>(cr) - data : limit;
        if (end == kMaxShownLineBytes)
            end = utf8Boundary(data, end); // cut where a character ends
        appendLine(text, data, end);
    }
    if (m_cache.size() >= kCacheLines)
        m_cache.clear();
    m_cache.insert(index, text);
    return text;
}

} // namespace zorbelt
