// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/Clock.h"

#include <QElapsedTimer>

namespace zorbelt {

/// @brief The host's monotonic clock: a wall clock may jump while a load is timed. Its alarms
/// ring from a thread of their own, so testing one costs a load from memory.
class SteadyClock : public Clock
{
public:
    SteadyClock() { m_timer.start(); }
    double seconds() override { return double(m_timer.nsecsElapsed()) * 1e-9; }
    std::unique_ptr<ClockAlarm> alarmAfter(double span) override;

private:
    QElapsedTimer m_timer;
};

} // namespace zorbelt
