// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/TextLoader.h"

#include "links/FileLines.h"
#include "links/TextSource.h"
#include "store/Failure.h"
#include "store/TextEncoding.h"

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

namespace {

// Small enough that a block stays in the processor's cache between the copy and the scan.
constexpr size_t kIndexBlock = 128 * 1024;

// The CR and LF bytes among the sixteen at p (fewer at the end of a block) as a bit mask.
unsigned lineEndMask(const char* p, const char* end)
{
#ifdef __SSE2__
    if (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')))));
    }
#endif
    unsigned mask = 0;
    for (int i = 0; i < 16 && p + i < end; ++i)
        mask |= unsigned(p[i] == '\n' || p[i] == '\r') << i;
    return mask;
}

class LoadTimer
{
public:
    explicit LoadTimer(LinkServices& services)
        : m_services(services), m_start(now()),
          m_alarm(services.clock.alarmAfter(kLoadLimitSeconds))
    {
    }

    double now() { return m_services.clock.seconds(); }
    /// The time test. Where the clock has an alarm, testing it costs a load from memory, so it
    /// can run before each of millions of lines; the reading that confirms it is taken once.
    bool expired()
    {
        if (m_alarm && !m_alarm->rung())
            return false;
        return now() - m_start > kLoadLimitSeconds;
    }

    /// How long a read may wait for a slow source: just past the limit, so the next time test
    /// after the wait sees it has passed.
    int waitMs()
    {
        const double left = kLoadLimitSeconds - (now() - m_start);
        return int(std::clamp(left, 0.0, kLoadLimitSeconds) * 1000.0) + 20;
    }

    bool hasAlarm() const { return m_alarm != nullptr; }

    /// Lets the window repaint now and then; the clock is read only every so many calls.
    void keepAlive()
    {
        if (!m_services.keepAlive || ++m_calls % 64 != 0)
            return;
        const double t = now();
        if (t - m_lastKeepAlive >= 0.1) {
            m_lastKeepAlive = t;
            m_services.keepAlive();
        }
    }

private:
    LinkServices& m_services;
    double m_start;
    double m_lastKeepAlive = m_start;
    quint32 m_calls = 0;
    std::unique_ptr<ClockAlarm> m_alarm;
};

// The lines that begin in one stretch of a file, numbered from the stretch's first.
struct Stretch
{
    std::vector<std::pair<qint64, qint64>> marks; // line, offset
    qint64 count = 0;
    qint64 current = 0; // bytes of the line begun last
    qint64 longest = 0;

    qint64 widest() const { return std::max(longest, current); }
};

// A read the load cannot do without: its failure ends the load with the host's wording.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset)
{
    const qint64 got = readFileAt(fd, data, size, offset);
    if (got < 0)
        throw Failure::fromErrno(errno);
    return got;
}

// Indexes the bytes [from, to) of the file (to < 0: to its end), where a line begins at from, a
// block at a time, the time tested before each line. False when the time ran out.
bool indexStretch(int fd, qint64 from, qint64 to, LoadTimer& timer, bool keepAlive, Stretch& out)
{
    auto beginLine = [&](qint64 at) {
        if (timer.expired())
            return false;
        if ((out.count & (FileLines::kMarkEvery - 1)) == 0 || out.current >= FileLines::kLongLine)
            out.marks.emplace_back(out.count, at);
        ++out.count;
        out.longest = std::max(out.longest, out.current);
        out.current = 0;
        return true;
    };
    std::vector<char> block(kIndexBlock);
    qint64 offset = from; // of the block in the file
    qint64 start = from;  // where the line being read began
    qint64 lastEnd = -2;  // the last line end seen
    bool lastWasCr = false;
    bool inLine = false;
    for (;;) {
        const qint64 want =
            to < 0 ? qint64(block.size()) : std::min<qint64>(block.size(), to - offset);
        const qint64 got = want > 0 ? readAt(fd, block.data(), want, offset) : 0;
        if (got == 0)
            return true;
        const char* const end = block.data() + got;
        for (const char* chunk = block.data(); chunk < end; chunk += 16) {
            for (unsigned mask = lineEndMask(chunk, end); mask; mask &= mask - 1) {
                const char* at = chunk + __builtin_ctz(mask);
                const qint64 here = offset + (at - block.data());
                const bool cr = *at == '\r';
                if (lastWasCr && !cr && here == lastEnd + 1) {
                    lastWasCr = false; // the LF of a CR LF ends no line of its own
                    lastEnd = here;
                    start = here + 1;
                    continue;
                }
                if (!inLine && !beginLine(start))
                    return false;
                out.current += here - start;
                inLine = false;
                lastWasCr = cr;
                lastEnd = here;
                start = here + 1;
            }
        }
        // What follows the last line end in this block begins, or goes on with, a line.
        const qint64 blockEnd = offset + got;
        if (start < blockEnd) {
            if (!inLine && !beginLine(start))
                return false;
            inLine = true;
            out.current += blockEnd - start;
            start = blockEnd;
        }
        offset = blockEnd;
        if (keepAlive)
            timer.keepAlive();
    }
}

// Where a line begins at or just after `middle`: a stretch can start there. -1 when none does
// within a block (a line that long is not worth a second reader).
qint64 lineStartFrom(int fd, qint64 middle, qint64 size)
{
    std::vector<char> block(kIndexBlock + 1);
    const qint64 got = readAt(fd, block.data(), qint64(block.size()), middle - 1);
    for (qint64 i = 0; i + 1 < got; ++i) {
        const char c = block[size_t(i)];
        if (c != '\n' && c != '\r')
            continue;
        const qint64 after =
            middle - 1 + i + 1 + (c == '\r' && block[size_t(i) + 1] == '\n' ? 1 : 0);
        return after < size ? after : -1;
    }
    return -1;
}

// Files this large are indexed in two stretches at once, each with its own reads, so the copy
// from the page cache (half the time of the whole) runs on two processors.
constexpr qint64 kSplitAbove = qint64(64) << 20;

// A plain file: its lines are indexed where they lie; nothing of the file is kept but where its
// lines start. The lines object gets what was indexed however the loop ends, so a failed read
// leaves what was indexed so far.
void indexFile(TextSource& source, LinkValue& value, LoadTimer& timer)
{
    const int fd = source.duplicateDescriptor();
    if (fd < 0)
        throw Failure::fromErrno(errno);
    auto lines = std::make_shared<FileLines>(fd);
    value.lines = lines;
    Stretch first;
    Stretch second;
    const auto extent = qScopeGuard([&] {
        for (const auto& [line, offset] : first.marks)
            lines->addMark(line, offset);
        for (const auto& [line, offset] : second.marks)
            lines->addMark(first.count + line, offset);
        lines->setExtent(first.count + second.count, std::max(first.widest(), second.widest()));
    });

    struct stat info;
    const qint64 size = ::fstat(fd, &info) == 0 ? info.st_size : 0;
    // Only the host's clock may be asked from two threads; a test's clock counts its readings.
    const qint64 middle =
        timer.hasAlarm() && size > kSplitAbove && std::thread::hardware_concurrency() > 1
            ? lineStartFrom(fd, size / 2, size)
            : -1;
    if (middle < 0) {
        indexStretch(fd, 0, -1, timer, true, first);
        return;
    }
    std::exception_ptr failed;
    std::thread other([&] {
        try {
            indexStretch(fd, middle, -1, timer, false, second);
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        indexStretch(fd, 0, middle, timer, true, first);
    } catch (...) {
        other.join();
        second = Stretch(); // only what follows the first stretch unbroken counts
        throw;
    }
    other.join();
    if (failed) {
        second = Stretch();
        std::rethrow_exception(failed);
    }
}

// A pipe or a device: read into memory, bounded, every wait bounded by what is left of the limit.
bool readSource(TextSource& source, LinkValue& value, LoadTimer& timer)
{
    while (!source.atEnd(timer.waitMs()) && !timer.expired()) {
        const TextSource::Piece piece = source.next(timer.waitMs());
        appendLine(value.text, piece.data, piece.size);
        if (piece.lineEnded)
            value.text += QLatin1String("\r\n");
        if (value.text.size() > kLoadLimitCharacters)
            return false;
        timer.keepAlive();
    }
    return true;
}

} // namespace

void loadTextFile(const QString& path, bool lvap, LinkValue& value, LinkServices& services)
{
    LoadTimer timer(services);
    QString message = kUsingAssociatedProgram;
    if (!lvap) {
        TextSource source(path);
        const bool whole = source.waitable() ? readSource(source, value, timer)
                                             : (indexFile(source, value, timer), true);
        if (whole && !timer.expired())
            return;
        message = kLoadTimeout;
    }
    services.launcher.launch(startCommand(path));
    value.lines.reset();
    value.text = message;
}

} // namespace zorbelt
