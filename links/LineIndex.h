// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finding where lines start in a plain file, a block at a time: the loader indexes a file with it
// under its time limit, and a file's lines index what was appended or rewritten since.

#include "links/FileLines.h"
#include "store/Failure.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zorbelt {

// Small enough that a block stays in the processor's cache between the copy and the scan.
inline constexpr size_t kIndexBlock = 128 * 1024;

/// The CR and LF bytes among the sixteen at p (fewer at the end of a block) as a bit mask.
inline unsigned lineEndMask(const char* p, const char* end)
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

/// @brief The lines that begin in one stretch of a file, numbered from the stretch's first.
struct Stretch
{
    std::vector<std::pair<qint64, qint64>> marks; ///< line, offset
    qint64 count = 0;
    qint64 current = 0; ///< bytes of the line begun last
    qint64 longest = 0;
    qint64 lastStart = -1; ///< where the line begun last starts
    qint64 end = 0;        ///< the offset the stretch was read to

    qint64 widest() const { return std::max(longest, current); }
};

/// A read the index cannot do without: its failure ends it with the host's wording.
inline qint64 readIndexed(int fd, char* data, qint64 size, qint64 offset)
{
    const qint64 got = readFileAt(fd, data, size, offset);
    if (got < 0)
        throw Failure::fromErrno(errno);
    return got;
}

/// Where a line begins at or just after `middle` of a file of `size` bytes: a second stretch of
/// the index can start there. -1 when none does within a block (a line that long is not worth a
/// second reader) or only at the file's end. A CR LF is one line end, wherever middle falls.
inline qint64 lineStartFrom(int fd, qint64 middle, qint64 size)
{
    std::vector<char> block(kIndexBlock + 1);
    const qint64 got = readIndexed(fd, block.data(), qint64(block.size()), middle - 1);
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

/// @brief A pacing that never stops an index and lets nothing run meanwhile.
struct Unpaced
{
    bool expired() { return false; }
    void keepAlive() {}
};

/// Indexes the bytes [from, to) of the file (to < 0: to its end), where a line begins at from, a
/// block at a time. pacing.expired() is tested before each line (false ends the index early) and
/// pacing.keepAlive() runs after each block when keepAlive is set; the caller asks its pacing
/// whether the time ran out. A template, so the test per line of a gigabyte file stays inline.
template <typename Pacing>
void indexStretch(int fd, qint64 from, qint64 to, Pacing& pacing, bool keepAlive, Stretch& out)
{
    auto beginLine = [&](qint64 at) {
        if (pacing.expired())
            return false;
        if ((out.count & (FileLines::kMarkEvery - 1)) == 0 || out.current >= FileLines::kLongLine)
            out.marks.emplace_back(out.count, at);
        ++out.count;
        out.longest = std::max(out.longest, out.current);
        out.current = 0;
        out.lastStart = at;
        return true;
    };
    std::vector<char> block(kIndexBlock);
    qint64 offset = from; // of the block in the file
    qint64 start = from;  // where the line being read began
    qint64 lastEnd = -2;  // the last line end seen
    bool lastWasCr = false;
    bool inLine = false;
    out.end = from;
    for (;;) {
        const qint64 want =
            to < 0 ? qint64(block.size()) : std::min<qint64>(block.size(), to - offset);
        const qint64 got = want > 0 ? readIndexed(fd, block.data(), want, offset) : 0;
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
                return;
            inLine = true;
            out.current += blockEnd - start;
            start = blockEnd;
        }
        offset = blockEnd;
        out.end = offset;
        if (keepAlive)
            pacing.keepAlive();
    }
}

} // namespace zorbelt
