#include "TextLoader.h"

#include "Failure.h"
#include "FileLines.h"
#include "TextEncoding.h"
#include "TextSource.h"

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <memory>
#include <vector>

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

// A plain file: its lines are indexed where they lie, a block at a time, the time tested before
// each line. Nothing of the file is kept but where its lines start. The counts live in locals
// while the loop runs (the bytes it reads could alias any member) and reach the lines object
// however the loop ends, so a failed read leaves what was indexed so far.
void indexFile(TextSource& source, LinkValue& value, LoadTimer& timer)
{
    const int fd = source.duplicateDescriptor();
    if (fd < 0)
        throw Failure::fromErrno(errno);
    auto lines = std::make_shared<FileLines>(fd);
    value.lines = lines;
    qint64 count = 0;
    qint64 current = 0; // bytes of the line begun last
    qint64 longest = 0;
    const auto extent = qScopeGuard([&] { lines->setExtent(count, std::max(longest, current)); });
    auto beginLine = [&](qint64 at) {
        if (timer.expired())
            return false;
        if ((count & (FileLines::kMarkEvery - 1)) == 0 || current >= FileLines::kLongLine)
            lines->addMark(count, at);
        ++count;
        longest = std::max(longest, current);
        current = 0;
        return true;
    };

    std::vector<char> block(kIndexBlock);
    qint64 offset = 0;   // of the block in the file
    qint64 start = 0;    // where the line being read began
    qint64 lastEnd = -2; // the last line end seen
    bool lastWasCr = false;
    bool inLine = false;
    for (;;) {
        const qint64 got = source.readBlock(block.data(), qint64(block.size()));
        if (got == 0)
            return;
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
                    return;
                current += here - start;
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
                return;
            inLine = true;
            current += blockEnd - start;
            start = blockEnd;
        }
        offset = blockEnd;
        timer.keepAlive();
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

void LoadTextFile(const QString& path, bool lvap, LinkValue& value, LinkServices& services)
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
    services.launcher.launch(StartCommand(path), WindowStyle::MinimizedWithFocus);
    value.lines.reset();
    value.text = message;
}

} // namespace zorbelt
