// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <memory>

namespace zorbelt {

/// @brief A flag a clock raises once a span of time has passed, for a loop that tests the time
/// far more often than a clock reading is worth (before every line of a large file).
class ClockAlarm
{
public:
    virtual ~ClockAlarm() = default;
    bool rung() const { return m_rung.load(std::memory_order_relaxed); }

protected:
    void ring() { m_rung.store(true, std::memory_order_relaxed); }

private:
    std::atomic_bool m_rung{false};
};

/// @brief A monotonic clock in seconds; only differences between two readings mean anything.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
    /// An alarm that rings `span` seconds from now, or none where the clock offers none (then a
    /// caller reads seconds() each time).
    virtual std::unique_ptr<ClockAlarm> alarmAfter(double span)
    {
        (void)span;
        return nullptr;
    }
};

} // namespace zorbelt
