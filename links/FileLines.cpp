// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLines.h"

#include "store/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace zorbelt {

namespace {

constexpr qint64 kBlock = 64 * 1024;
constexpr qsizetype kCacheLines = 2048;

} // namespace

qint64 readFileAt(int fd, char* data, qint64 size, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size_t(size), offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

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
        const qint64 got = readFileAt(m_fd, block.data(), kBlock, offset);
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
        if (readFileAt(m_fd, &next, 1, offset) == 1 && next == '\n')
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
    // Lines are mostly read in order (a screen, a copy): the one after the last read starts
    // where that one ended, without going back to a mark.
    const qint64 offset = index == m_nextIndex ? m_nextOffset : offsetOf(index);
    m_nextIndex = -1;
    QString text;
    if (offset >= 0) {
        // A little first, more only for a long line, up to what is shown of it.
        QByteArray bytes;
        qint64 got = 0;
        qint64 end = -1;
        for (qint64 want = 4096;; want = std::min(want * 4, kMaxShownLineBytes)) {
            bytes.resize(qsizetype(want));
            const qint64 n = readFileAt(m_fd, bytes.data() + got, want - got, offset + got);
            if (n > 0)
                got += n;
            const char* data = bytes.constData();
            const void* lf = std::memchr(data, '\n', size_t(got));
            const qint64 limit = lf ? static_cast<const char*>(lf) - data : got;
            const void* cr = std::memchr(data, '\r', size_t(limit));
            end = cr ? static_cast<const char*>(cr) - data : lf ? limit : -1;
            if (end >= 0 || n <= 0 || got < want || want == kMaxShownLineBytes)
                break;
        }
        const char* data = bytes.constData();
        if (end >= 0) {
            // Where the next line starts, unless a CR ends what was read and its LF is unseen.
            const bool crlf = data[end] == '\r' && end + 1 < got && data[end + 1] == '\n';
            if (data[end] == '\n' || end + 1 < got) {
                m_nextIndex = index + 1;
                m_nextOffset = offset + end + 1 + (crlf ? 1 : 0);
            }
        } else {
            end = got == kMaxShownLineBytes ? utf8Boundary(data, got) : got; // cut at a character
        }
        appendLine(text, data, end);
    }
    if (m_cache.size() >= kCacheLines)
        m_cache.clear();
    m_cache.insert(index, text);
    return text;
}

} // namespace zorbelt
