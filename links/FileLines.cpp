// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLines.h"

#include "links/LineIndex.h"
#include "store/Descriptor.h"
#include "store/Failure.h"
#include "store/FileStamp.h"
#include "store/TextEncoding.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace zorbelt {

namespace {

constexpr qint64 kBlock = 64 * 1024;
constexpr qsizetype kCacheLines = 2048;
constexpr qint64 kFingerprint = 4096;

// The index beside the viewer stops early when the lines are thrown away.
struct Cancellable
{
    const std::atomic<bool>& cancelled;
    bool expired() const { return cancelled.load(std::memory_order_relaxed); }
    void keepAlive() {}
};

} // namespace

/// @brief An index of a large change, made on a thread of its own.
struct FileLines::Pending
{
    qint64 firstLine = 0;
    Stretch more;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::thread worker;
};

qint64 readFileAt(int fd, char* data, qint64 size, qint64 offset)
{
    return readAt(fd, data, size, offset);
}

FileLines::FileLines(int fd) : m_fd(fd) {}

FileLines::~FileLines()
{
    if (m_pending) {
        m_pending->cancelled = true;
        m_pending->worker.join();
    }
    if (m_fd >= 0)
        closeDescriptor(m_fd);
}

QByteArray FileLines::bytesAt(qint64 offset, qint64 size) const
{
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const qint64 got = readFileAt(m_fd, bytes.data(), size, offset);
    bytes.truncate(qsizetype(std::max<qint64>(got, 0)));
    return bytes;
}

void FileLines::setIndexedEnd(qint64 end, qint64 lastLineStart) const
{
    m_end = end;
    m_lastStart = lastLineStart;
    try {
        m_modifiedNs = stampOfDescriptor(m_fd).modifiedNs;
    } catch (const Failure&) {
        m_modifiedNs = 0;
    }
    m_head = bytesAt(0, std::min(end, kFingerprint));
    const qint64 tail = std::min(end, kFingerprint);
    m_tail = bytesAt(end - tail, tail);
}

bool FileLines::followFile() const
{
    if (m_pending) {
        if (!adoptPending())
            return false;
        followFile(); // what changed while it was indexed
        return true;
    }
    FileStamp now;
    try {
        now = stampOfDescriptor(m_fd);
    } catch (const Failure&) {
        return false;
    }
    const qint64 size = now.size;
    if (size == m_end && now.modifiedNs == m_modifiedNs)
        return false;
    const qint64 tail = std::min(m_end, kFingerprint);
    const bool appended = size > m_end && bytesAt(0, m_head.size()) == m_head &&
                          bytesAt(m_end - tail, tail) == m_tail;
    if (appended && m_count > 0 && m_lastStart >= 0)
        reindexFrom(m_count - 1, m_lastStart); // the last line may go on, or its CR meet its LF
    else
        reindexFrom(0, 0);
    return true;
}

bool FileLines::stillAt(const QString& path) const
{
    try {
        const FileStamp mine = stampOfDescriptor(m_fd);
        const FileStamp named = stampOf(path);
        return named.exists && mine.device == named.device && mine.inode == named.inode;
    } catch (const Failure&) {
        return false;
    }
}

void FileLines::reindexFrom(qint64 firstLine, qint64 offset) const
{
    qint64 size = 0;
    try {
        size = stampOfDescriptor(m_fd).size;
    } catch (const Failure&) {
    }
    if (size - offset > kIndexBesideAbove) {
        // Indexed beside: meanwhile the lines before firstLine, which did not change, are
        // served; the one at firstLine may go on, so it waits with the rest.
        m_pending = std::make_unique<Pending>();
        m_pending->firstLine = firstLine;
        Pending* pending = m_pending.get();
        const int fd = m_fd;
        pending->worker = std::thread([pending, fd, offset] {
            Cancellable pacing{pending->cancelled};
            try {
                indexStretch(fd, offset, -1, pacing, false, pending->more);
            } catch (const Failure&) {
                // Unreadable now: what could be indexed stands, and the next change tries again.
            }
            pending->done = true;
        });
        m_count = firstLine;
        if (firstLine == 0)
            m_longest = 0;
        forgetReadLines();
        return;
    }
    Stretch more;
    Unpaced pacing;
    try {
        indexStretch(m_fd, offset, -1, pacing, false, more);
    } catch (const Failure&) {
        // Unreadable now: what could be indexed stands, and the next change tries again.
    }
    adopt(firstLine, more);
}

bool FileLines::adoptPending() const
{
    if (!m_pending->done)
        return false;
    m_pending->worker.join();
    const std::unique_ptr<Pending> pending = std::move(m_pending);
    adopt(pending->firstLine, pending->more);
    return true;
}

void FileLines::adopt(qint64 firstLine, const Stretch& more) const
{
    while (!m_marks.empty() && m_marks.back().line >= firstLine)
        m_marks.pop_back();
    for (const auto& [line, at] : more.marks)
        m_marks.push_back({firstLine + line, at});
    if (firstLine == 0)
        m_longest = 0;
    m_count = firstLine + more.count;
    m_longest = std::max(m_longest, more.widest());
    forgetReadLines();
    setIndexedEnd(more.end, more.count > 0 ? more.lastStart : (firstLine > 0 ? m_lastStart : -1));
}

void FileLines::forgetReadLines() const
{
    m_cache.clear();
    m_nextIndex = -1;
    m_ahead.clear();
    m_aheadAt = -1;
}

qint64 FileLines::readAhead(char* data, qint64 size, qint64 offset) const
{
    constexpr qint64 kAhead = 64 * 1024;
    if (size > kAhead)
        return readFileAt(m_fd, data, size, offset);
    if (m_aheadAt < 0 || offset < m_aheadAt || offset + size > m_aheadAt + m_ahead.size()) {
        m_ahead.resize(qsizetype(kAhead));
        const qint64 got = readFileAt(m_fd, m_ahead.data(), kAhead, offset);
        if (got <= 0) {
            m_ahead.clear();
            m_aheadAt = -1;
            return got;
        }
        m_ahead.truncate(qsizetype(got));
        m_aheadAt = offset;
    }
    const qint64 served = std::min(size, m_aheadAt + m_ahead.size() - offset);
    std::memcpy(data, m_ahead.constData() + (offset - m_aheadAt), size_t(served));
    return served;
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
            const qint64 n = readAhead(bytes.data() + got, want - got, offset + got);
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
