// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/FileLoad.h"

#include "links/TextLoader.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

namespace zorbelt {

// What the reader works on. It is the reader's as long as it runs: the window's thread reads it
// only once done is set, and a reader left behind keeps it alive until it ends.
struct FileLoad::Reading
{
    Reading(const QString& path, const LinkServices& services) : path(path), services(services)
    {
        this->services.keepAlive = {}; // nothing of the window's is touched from the reader
    }
    QString path;
    LinkServices services;
    LinkValue value;
    bool whole = false;
    std::exception_ptr failed;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
};

FileLoad::FileLoad(const QString& path, LinkServices& services)
    : m_reading(std::make_shared<Reading>(path, services)), m_services(services)
{
    std::thread([reading = m_reading] {
        try {
            reading->whole =
                readUnderLimit(reading->path, reading->value, reading->services, &reading->stop);
        } catch (...) {
            reading->failed = std::current_exception();
        }
        reading->done.store(true, std::memory_order_release);
    }).detach();
}

FileLoad::~FileLoad()
{
    stop();
}

bool FileLoad::done() const
{
    return m_reading->done.load(std::memory_order_acquire);
}

bool FileLoad::stopped() const
{
    return m_reading->stop.load();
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
    m_reading->stop.store(true);
}

void FileLoad::finish()
{
    if (!waitFor(stopped() ? kStopGraceMs : -1)) {
        // Its read has not returned: the reader is left to end on its own, and nothing of what
        // it holds is touched here.
        m_abandoned = true;
        return;
    }
    m_value = std::move(m_reading->value);
    if (m_reading->failed)
        std::rethrow_exception(m_reading->failed);
    if (!m_reading->whole && !stopped())
        afterLoadTimeout(m_reading->path, m_value, m_services);
}

} // namespace zorbelt
