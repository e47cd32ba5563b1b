#pragma once

#include "Clock.h"

#include <QElapsedTimer>

namespace zorbelt {

/// @brief The host's monotonic clock: a wall clock may jump while a load is timed.
class SteadyClock : public Clock
{
public:
    SteadyClock() { m_timer.start(); }
    double seconds() override { return double(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

} // namespace zorbelt
