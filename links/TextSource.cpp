#include "TextSource.h"

#include "Failure.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

namespace {

constexpr qsizetype kReadSize = 1 << 20;
// The longest piece handed out without a line end; beyond it a line comes in several pieces.
constexpr qsizetype kPieceSize = 1 << 16;

// Where a piece of a long line may end without cutting a UTF-8 sequence in two, so each piece
// decodes as the whole line would. At most three bytes go back; they start the next piece.
qsizetype utf8Boundary(const char* data, qsizetype size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char b = s[size - back];
        if (b < 0x80)
            return size; // ASCII: nothing is cut
        if (b >= 0xC0) {
            const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            return length > back && back < size ? size - back : size;
        }
    }
    return size;
}

} // namespace

TextSource::TextSource(const QString& path)
{
    const QByteArray hostPath = QFile::encodeName(path);
    do {
        m_fd = ::open(hostPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw Failure::fromErrno(errno);
    struct stat info;
    if (::fstat(m_fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(m_fd);
        m_fd = -1;
        throw Failure::fromErrno(error);
    }
    m_waitable = !S_ISREG(info.st_mode);
}

TextSource::~TextSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool TextSource::fill(int waitMs)
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    if (m_waitable) {
        pollfd request{m_fd, POLLIN, 0};
        int ready;
        do {
            ready = ::poll(&request, 1, waitMs);
        } while (ready < 0 && errno == EINTR);
        if (ready < 0)
            throw Failure::fromErrno(errno);
        if (ready == 0)
            return false; // nothing yet; the caller's time test decides
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kReadSize);
    ssize_t got;
    do {
        got = ::read(m_fd, m_buffer.data() + old, size_t(kReadSize));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        m_buffer.resize(old);
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return false;
        throw Failure::fromErrno(errno);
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
    qsizetype searched = m_pos;
    for (;;) {
        const char* base = m_buffer.constData();
        for (qsizetype i = searched; i < m_buffer.size(); ++i) {
            const char c = base[i];
            if (c == '\n' || c == '\r') {
                Piece piece{base + m_pos, i - m_pos, true};
                m_pos = i + 1;
                if (c == '\r')
                    m_skipLf = true;
                skipPendingLf();
                return piece;
            }
        }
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
        searched = m_buffer.size() - m_pos;
        if (!fill(waitMs)) {
            if (!m_eof) {
                // Nothing more came in time: hand out what there is, the line is not over.
                const qsizetype take =
                    utf8Boundary(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
                Piece piece{m_buffer.constData() + m_pos, take, false};
                m_pos += take;
                return piece;
            }
        }
        searched = m_pos + searched; // fill() moved the data to the front of the buffer
    }
}

} // namespace zorbelt
