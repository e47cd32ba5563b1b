// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/FileLines.h"
#include "links/LinkRefresh.h"
#include "links/LinkServices.h"

#include <QString>

#include <memory>

namespace zorbelt {

/// Output past this stops a run: a command that writes without end must not fill the drive.
inline constexpr qint64 kMostRunOutputBytes = qint64(1) << 30;

/// @brief One run of a DOS link's command line or of the port check, beside the window.
///
/// The command writes into a capture file of this run's own, which is read as it grows, so the
/// output shows as it comes and no other window's run can mix into it. When the run ends, or is
/// stopped, that file becomes "Temp.txt" in the program folder, whatever the run's exit status:
/// what came so far is kept. A finished run's lines never change afterwards.
class CommandRun
{
public:
    /// Starts the command the request's kind asks for; throws Failure when it does not start.
    CommandRun(const LinkRequest& request, LinkServices& services);
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    /// Reads what the command wrote since; true once the run has ended and its output is whole.
    /// Never waits.
    bool follow();
    /// Follows until the run ends, waiting between looks without spinning.
    void wait();
    /// Ends the run and every process it started; what came so far stays shown.
    void stop();
    bool ended() const { return m_ended; }

    /// The output so far (or, once ended, "Using associated program..." where asked for), and
    /// why the run failed or was stopped.
    const LinkValue& value() const { return m_value; }
    /// Where the run is, in words for the view while it goes ("Checking ports: 12 of 1,024").
    QString progress() const;

private:
    void finish(const QString& why);

    const LinkRequest m_request;
    LinkServices& m_services;
    QString m_capture; ///< this run's own
    TaskId m_task = 0;
    std::shared_ptr<FileLines> m_lines;
    qint64 m_portsAsked = -1; ///< for the port check; -1 for a command
    bool m_ended = false;
    LinkValue m_value;
};

/// How many ports the port check is asked to check by the target text, read as the tool reads
/// it; -1 when the tool would refuse it.
qint64 portsAsked(const QString& target);

} // namespace zorbelt
