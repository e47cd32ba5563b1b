#include "TextLoader.h"

#include "TextEncoding.h"
#include "TextSource.h"

#include <algorithm>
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

    void keepAlive()
    {
        if (!m_services.keepAlive)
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
};

} // namespace

void LoadTextFile(const QString& path, bool lvap, QString& value, LinkServices& services)
{
    LoadTimer timer(services);
    QString message = kUsingAssociatedProgram;
    std::unique_ptr<TextSource> source;
    if (!lvap) {
        source = std::make_unique<TextSource>(path);
        bool tooLarge = false;
        // Only a pipe or a device ever waits, so a plain file reads the clock once per line.
        auto waitMs = [&] { return source->waitable() ? timer.waitMs() : 0; };
        while (!source->atEnd(waitMs()) && !timer.expired()) {
            const TextSource::Piece piece = source->next(waitMs());
            appendLine(value, piece.data, piece.size);
            if (piece.lineEnded)
                value += QLatin1String("\r\n");
            if (value.size() > kLoadLimitCharacters) {
                tooLarge = true;
                break;
            }
            timer.keepAlive();
        }
        if (!tooLarge && !timer.expired())
            return;
        message = kLoadTimeout;
    }
    services.launcher.launch(StartCommand(path), WindowStyle::MinimizedWithFocus);
    value = message;
}

} // namespace zorbelt
