#include "TextLoader.h"

#include "Failure.h"
#include "FileLines.h"
#include "TextEncoding.h"
#include "TextSource.h"

#include <algorithm>
#include <cerrno>
#include <memory>

namespace zorbelt {

namespace {

class LoadTimer
{
public:
    explicit LoadTimer(LinkServices& services) : m_services(services), m_start(now()) {}

    double now() { return m_services.clock.seconds(); }
    bool expired() { return now() - m_start > kLoadLimitSeconds; }

    /// How long a read may wait for a slow source: just past the limit, so the next time test
    /// after the wait sees it has passed.
    int waitMs()
    {
        const double left = kLoadLimitSeconds - (now() - m_start);
        return int(std::clamp(left, 0.0, kLoadLimitSeconds) * 1000.0) + 20;
    }

    /// Lets the window repaint now and then; the clock is read only every so many lines.
    void keepAlive()
    {
        if (!m_services.keepAlive || ++m_lines % 4096 != 0)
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
    quint32 m_lines = 0;
};

// A plain file: its lines are indexed where they lie. The time test runs before each line.
void indexFile(TextSource& source, LinkValue& value, LoadTimer& timer)
{
    const int fd = source.duplicateDescriptor();
    if (fd < 0)
        throw Failure::fromErrno(errno);
    auto lines = std::make_shared<FileLines>(fd);
    value.lines = lines;
    bool lineOpen = false;
    while (!source.atEnd(0) && !timer.expired()) {
        const TextSource::Piece piece = source.next(0);
        if (!lineOpen)
            lines->lineStarts(piece.offset);
        lines->lineGrows(piece.size);
        lineOpen = !piece.lineEnded;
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
