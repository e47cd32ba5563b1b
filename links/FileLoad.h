// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkServices.h"
#include "links/TextLines.h"

#include <QString>

#include <atomic>
#include <exception>
#include <thread>

namespace zorbelt {

/// @brief A file link's load beside the window: the file is read on a thread of its own under
/// the time limit, while the window goes on; what remains for the window's thread is to take the
/// lines, or to hand the file to its associated program when the limit passed.
class FileLoad
{
public:
    /// Starts reading path. services' clock must be one that may be read from two threads.
    FileLoad(const QString& path, LinkServices& services);
    /// A load still going is stopped and waited for.
    ~FileLoad();
    FileLoad(const FileLoad&) = delete;
    FileLoad& operator=(const FileLoad&) = delete;

    /// Waits up to ms (-1: until the end) for the read; true once it is done.
    bool waitFor(int ms);
    bool done() const { return m_done.load(std::memory_order_acquire); }
    /// Asks the read to end now; what was read stays.
    void stop();

    /// Once done, on the window's thread: the lines, or, past the limit, the file handed to its
    /// associated program with "Load timeout. Using associated program...". Throws Failure as
    /// loadTextFile does; value() keeps what was read then. A stopped load keeps what was read.
    void finish();
    const LinkValue& value() const { return m_value; }
    bool stopped() const { return m_stop.load(); }

private:
    QString m_path;
    LinkServices& m_services;
    LinkValue m_value;
    bool m_whole = false;
    std::exception_ptr m_failed;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::thread m_reader;
};

} // namespace zorbelt
