// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/CommandRun.h"

#include "links/RunCapture.h"
#include "links/TextLoader.h"
#include "links/Texts.h"
#include "store/Descriptor.h"
#include "store/Failure.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "tools/portcheck/PortArguments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace zorbelt {

namespace {

// The lines of a file another process is writing, none indexed yet.
std::shared_ptr<FileLines> growingLines(const QString& path)
{
    auto lines = std::make_shared<FileLines>(openForReading(path).fd.release());
    lines->followFile();
    return lines;
}

// A finished run's lines: what the run wrote, never followed again, whoever writes the file later.
// Only an index of its last output still being made beside the window is brought in.
class HeldLines : public TextLines
{
public:
    explicit HeldLines(std::shared_ptr<const TextLines> lines) : m_lines(std::move(lines)) {}
    bool followFile() const override { return m_lines->indexing() && m_lines->followFile(); }
    bool indexing() const override { return m_lines->indexing(); }
    qint64 lineCount() const override { return m_lines->lineCount(); }
    QString line(qint64 index) const override { return m_lines->line(index); }
    qint64 longestLine() const override { return m_lines->longestLine(); }

private:
    std::shared_ptr<const TextLines> m_lines;
};

void putInPlace(const QString& from, const QString& to)
{
    // It replaces an older Temp.txt; a file the ending process or a scanner still holds for a
    // moment is waited out.
    try {
        moveOver(from, to);
    } catch (const Failure&) {
        QFile::remove(from); // the run's output is shown; only its copy as Temp.txt is lost
    }
}

} // namespace

qint64 portsAsked(const QString& target)
{
    std::vector<std::string> arguments;
    for (const QString& word : QProcess::splitCommand(target))
        arguments.push_back(word.toStdString());
    portcheck::Request request;
    return portcheck::parseArguments(arguments, request) ? qint64(request.ports.size()) : -1;
}

CommandRun::CommandRun(const LinkRequest& request, LinkServices& services)
    : m_request(request), m_services(services)
{
    CommandLine command = request.kind == EntryKind::PortLink
                              ? portLinkCommand(request.target, services.places)
                              : dosLinkCommand(request.target, services.places.captureFolder);
    if (request.kind == EntryKind::PortLink)
        m_portsAsked = portsAsked(request.target);
    // An installed program's captures go to the user's data folder, which a first start on a
    // catalogue named on the command line has not made yet.
    QDir().mkpath(services.places.captureFolder);
    // What a run that can no longer end left (a crash) goes before this one adds its own.
    clearRunLeftovers(services.places.captureFolder);
    m_capture = runCapturePath(services.places.captureFolder);
    command.capture = m_capture;
    try {
        // Made here, as the shell's redirection would: the lines follow it from the start.
        QFile made(m_capture);
        if (!made.open(QIODevice::WriteOnly))
            throw Failure(made.errorString());
        made.close();
        m_lines = growingLines(m_capture);
        m_task = services.launcher.launch(command);
        // Hidden once the command holds it open (a hidden file is not one it could make anew).
        setHidden(m_capture, true);
    } catch (const Failure&) {
        if (m_task != 0)
            services.launcher.stopTask(m_task);
        QFile::remove(m_capture);
        throw;
    }
    m_value.lines = m_lines;
}

CommandRun::~CommandRun()
{
    if (!m_ended)
        stop();
}

bool CommandRun::follow()
{
    if (m_ended)
        return true;
    const bool ended = m_services.launcher.taskEnded(m_task);
    // Read after the end is known: all the command wrote is in the file by then.
    m_lines->followFile();
    if (ended) {
        finish(m_services.launcher.taskFailure(m_task));
        return true;
    }
    if (QFileInfo(m_capture).size() > kMostRunOutputBytes) {
        m_services.launcher.stopTask(m_task);
        m_lines->followFile();
        finish(LinksText::tr("Stopped: the output passed %1.")
                   .arg(QLocale().formattedDataSize(kMostRunOutputBytes)));
        return true;
    }
    return false;
}

void CommandRun::wait()
{
    while (!follow())
        m_services.launcher.waitForTask(m_task, 50);
}

void CommandRun::stop()
{
    if (m_ended)
        return;
    m_services.launcher.stopTask(m_task);
    m_lines->followFile();
    finish(LinksText::tr("Stopped. What came until then is shown."));
}

QString CommandRun::progress() const
{
    if (m_ended)
        return {};
    const QLocale locale;
    if (m_portsAsked > 0) {
        return LinksText::tr("Checking ports: %1 of %2 done\u2026")
            .arg(locale.toString(std::min(m_lines->lineCount(), m_portsAsked)),
                 locale.toString(m_portsAsked));
    }
    return LinksText::tr("Running\u2026 %Ln line(s) so far", "",
                         int(std::min<qint64>(m_lines->lineCount(), INT_MAX)));
}

void CommandRun::finish(const QString& why)
{
    m_ended = true;
    const QString temp = captureFile(m_services.places.captureFolder);
    setHidden(m_capture, false); // as "Temp.txt" it is the user's to see
    putInPlace(m_capture, temp);
    m_value.lines = std::make_shared<HeldLines>(m_lines);
    m_value.failure = why;
    if (m_request.lvap) {
        try {
            loadTextFile(temp, true, m_value, m_services);
        } catch (const Failure& failure) {
            m_value.failure = failure.description();
        }
    }
}

} // namespace zorbelt
