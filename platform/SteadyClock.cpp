// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zorbelt {

namespace {

class ThreadAlarm : public ClockAlarm
{
public:
    explicit ThreadAlarm(double span)
        : m_thread([this, span] {
              std::unique_lock<std::mutex> lock(m_mutex);
              const auto deadline =
                  std::chrono::steady_clock::now() + std::chrono::duration<double>(span);
              if (!m_wake.wait_until(lock, deadline, [this] { return m_cancelled; }))
                  ring();
          })
    {
    }
    ~ThreadAlarm() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_cancelled = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_cancelled = false;
    std::thread m_thread; // last: it starts once the rest is made
};

} // namespace

std::unique_ptr<ClockAlarm> SteadyClock::alarmAfter(double span)
{
    return std::make_unique<ThreadAlarm>(span);
}

} // namespace zorbelt
