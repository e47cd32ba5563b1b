// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLoad.h"

#include "links/TextLoader.h"

#include <chrono>

namespace zorbelt {

FileLoad::FileLoad(const QString& path, LinkServices& services) : m_path(path), m_services(services)
{
    m_reader = std::thread([this] {
        // Nothing of the window's is touched from here: no repaints asked for.
        LinkServices quiet = m_services;
        quiet.keepAlive = {};
        try {
            m_whole = readUnderLimit(m_path, m_value, quiet, &m_stop);
        } catch (...) {
            m_failed = std::current_exception();
        }
        m_done.store(true, std::memory_order_release);
    });
}

FileLoad::~FileLoad()
{
    stop();
    if (m_reader.joinable())
        m_reader.join();
}

bool FileLoad::waitFor(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (ms >= 0 && std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void FileLoad::stop()
{
    m_stop.store(true);
}

void FileLoad::finish()
{
    waitFor(-1);
    if (m_reader.joinable())
        m_reader.join();
    if (m_failed)
        std::rethrow_exception(m_failed);
    if (!m_whole && !stopped())
        handToAssociatedProgram(m_path, loadTimeout(), m_value, m_services);
}

} // namespace zorbelt
