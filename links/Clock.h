#pragma once

namespace zorbelt {

/// @brief A monotonic clock in seconds; only differences between two readings mean anything.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
};

} // namespace zorbelt
