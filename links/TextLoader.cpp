// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/TextLoader.h"

#include "links/FileLines.h"
#include "links/LineIndex.h"
#include "links/ProgramFiles.h"
#include "links/TextSource.h"
#include "store/Failure.h"
#include "store/TextEncoding.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

namespace {

class LoadTimer
{
public:
    LoadTimer(LinkServices& services, const std::atomic<bool>* stop)
        : m_services(services), m_stop(stop), m_start(now()),
          m_alarm(services.clock.alarmAfter(kLoadLimitSeconds))
    {
    }

    /// Asked to stop: the load ends as it is, as if the limit had passed.
    bool stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }

    /// Once asked to stop, the clock is read no more: a reader left behind by the window (its
    /// read did not return in time) may outlive the clock it was given.
    double now() { return stopped() ? m_last : (m_last = m_services.clock.seconds()); }
    /// The time test. Where the clock has an alarm, testing it costs a load from memory, so it
    /// can run before each of millions of lines; the reading that confirms it is taken once.
    bool expired()
    {
        if (stopped())
            return true;
        if (m_alarm && !m_alarm->rung())
            return false;
        return now() - m_start > kLoadLimitSeconds;
    }

    /// How long a read may wait for a slow source: just past the limit, so the next time test
    /// after the wait sees it has passed.
    int waitMs()
    {
        const double left = kLoadLimitSeconds - (now() - m_start);
        const int ms = int(std::clamp(left, 0.0, kLoadLimitSeconds) * 1000.0) + 20;
        // A load that may be asked to stop looks again every so often while a source is silent,
        // well within the grace the window gives a stopped load.
        return m_stop ? std::min(ms, 10) : ms;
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
    const std::atomic<bool>* m_stop;
    double m_last = 0;
    double m_start;
    double m_lastKeepAlive = m_start;
    quint32 m_calls = 0;
    std::unique_ptr<ClockAlarm> m_alarm;
};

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
        const bool secondRan = second.end > 0;
        lines->setIndexedEnd(secondRan ? second.end : first.end,
                             second.count > 0 ? second.lastStart : first.lastStart);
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

bool readUnderLimit(const QString& path, LinkValue& value, LinkServices& services,
                    const std::atomic<bool>* stop)
{
    LoadTimer timer(services, stop);
    TextSource source(path);
    // A plain file is indexed to its end unless the time runs out; a pipe or a device may also
    // stop at its bound on what is held.
    bool whole = true;
    if (source.waitable())
        whole = readSource(source, value, timer);
    else
        indexFile(source, value, timer);
    return whole && !timer.expired();
}

void handToAssociatedProgram(const QString& path, const QString& message, LinkValue& value,
                             LinkServices& services)
{
    refuseProgramFile(path);
    services.launcher.launch(startCommand(path));
    value.lines.reset();
    value.text = message;
}

void afterLoadTimeout(const QString& path, LinkValue& value, LinkServices& services)
{
    if (!QFileInfo(path).isFile()) {
        value.failure =
            LinksText::tr("%1 is a pipe or a device: what it sent within %2 seconds is shown. It "
                          "is not handed to another program, which could not show it either.")
                .arg(path)
                .arg(kLoadLimitSeconds);
        return;
    }
    handToAssociatedProgram(path, loadTimeout(), value, services);
}

void loadTextFile(const QString& path, bool lvap, LinkValue& value, LinkServices& services)
{
    if (lvap) {
        handToAssociatedProgram(path, usingAssociatedProgram(), value, services);
        return;
    }
    if (!readUnderLimit(path, value, services, nullptr))
        afterLoadTimeout(path, value, services);
}

} // namespace zorbelt
