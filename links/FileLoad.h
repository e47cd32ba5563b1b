// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkServices.h"
#include "links/TextLines.h"

#include <QString>

#include <memory>

namespace zorbelt {

/// @brief A file link's load beside the window: the file is read on a thread of its own under
/// the time limit, while the window goes on; what remains for the window's thread is to take the
/// lines, or to hand the file to its associated program when the limit passed.
///
/// The window's thread never waits on the reader for longer than kStopGraceMs: a read that does
/// not return (a hung network folder) is left to end by itself, holding only what is its own.
class FileLoad
{
public:
    /// How long the end of a stopped load may hold the window: a reader that is between reads
    /// notices the stop within it, and what it read is shown.
    static constexpr int kStopGraceMs = 40;

    /// Starts reading path. services' clock must be one that may be read from two threads.
    FileLoad(const QString& path, LinkServices& services);
    /// A load still going is asked to stop and left to end by itself.
    ~FileLoad();
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;

    /// Waits up to ms (-1: until the end) for the read; true once it is done.
    bool waitFor(int ms);
    bool done() const;
    /// Asks the read to end now; what was read stays.
    void stop();

    /// Once done, or after stop(), on the window's thread: the lines, or, past the limit, the
    /// file handed to its associated program with "Load timeout. Using associated program...".
    /// Throws Failure as loadTextFile does; value() keeps what was read then. A stopped load
    /// keeps what was read; one whose read did not return within kStopGraceMs keeps nothing
    /// (abandoned() says so).
    void finish();
    const LinkValue& value() const { return m_value; }
    bool stopped() const;
    bool abandoned() const { return m_abandoned; }

private:
    struct Reading;
    std::shared_ptr<Reading> m_reading; ///< shared with the reader, which may outlive this
    LinkServices& m_services;
    LinkValue m_value;
    bool m_abandoned = false;
};

} // namespace zorbelt
