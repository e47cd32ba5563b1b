// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/TextSource.h"

#include "store/Failure.h"
#include "store/TextEncoding.h"

#include <cstring>

namespace zorbelt {

namespace {

constexpr qsizetype kReadSize = 1 << 20;
// The longest piece handed out without a line end; beyond it a line comes in several pieces.
constexpr qsizetype kPieceSize = 1 << 16;

} // namespace

TextSource::TextSource(const QString& path)
{
    OpenedFile opened = openForReading(path);
    m_fd = std::move(opened.fd);
    m_waitable = !opened.regular;
}

TextSource::~TextSource() = default;

bool TextSource::fill(int waitMs)
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_scanned = std::max<qsizetype>(0, m_scanned - m_pos);
        m_pos = 0;
    }
    if (m_waitable && !waitReadable(m_fd.get(), waitMs))
        return false; // nothing yet; the caller's time test decides
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kReadSize);
    qint64 got;
    try {
        got = readSome(m_fd.get(), m_buffer.data() + old, kReadSize);
    } catch (const Failure&) {
        m_buffer.resize(old);
        throw;
    }
    if (got < 0) {
        m_buffer.resize(old);
        return false;
    }
    m_buffer.resize(old + got);
    if (got == 0)
        m_eof = true;
    return got > 0;
}

void TextSource::skipPendingLf()
{
    if (m_skipLf && m_pos < m_buffer.size()) {
        if (m_buffer[m_pos] == '\n')
            ++m_pos;
        m_skipLf = false;
    }
}

bool TextSource::atEnd(int waitMs)
{
    skipPendingLf();
    while (m_pos == m_buffer.size() && !m_eof) {
        if (!fill(waitMs))
            return m_eof;
        skipPendingLf();
    }
    return m_pos == m_buffer.size();
}

TextSource::Piece TextSource::next(int waitMs)
{
    skipPendingLf();
    for (;;) {
        const char* base = m_buffer.constData();
        // What lies before m_scanned holds no line end: a long line is searched once, not once
        // for every piece handed out of it.
        const char* from = base + std::max(m_pos, m_scanned);
        const char* end = base + m_buffer.size();
        // memchr runs many bytes a step; a lone CR (old Mac text) is looked for only before the
        // next LF.
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', size_t(end - from)));
        const char* limit = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(limit - from)));
        if (const char* hit = cr ? cr : lf) {
            const qsizetype i = hit - base;
            Piece piece{base + m_pos, i - m_pos, true};
            m_pos = i + 1;
            m_scanned = m_pos;
            if (*hit == '\r')
                m_skipLf = true;
            skipPendingLf();
            return piece;
        }
        m_scanned = m_buffer.size();
        const qsizetype pending = m_buffer.size() - m_pos;
        if (m_eof || pending >= kPieceSize) {
            qsizetype take = std::min(pending, kPieceSize);
            if (take < pending)
                take = utf8Boundary(m_buffer.constData() + m_pos, take);
            // The last bytes of the file end their line; nothing at all ends none (a pipe that
            // closed while the caller waited).
            Piece piece{m_buffer.constData() + m_pos, take, m_eof && take == pending && take > 0};
            m_pos += take;
            return piece;
        }
        if (!fill(waitMs) && !m_eof) {
            // Nothing more came in time: hand out what there is, the line is not over.
            const qsizetype take =
                utf8Boundary(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
            Piece piece{m_buffer.constData() + m_pos, take, false};
            m_pos += take;
            return piece;
        }
    }
}

int TextSource::duplicateDescriptor() const
{
    return zorbelt::duplicateDescriptor(m_fd.get());
}

} // namespace zorbelt
