// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/portcheck/PortArguments.h"

#include <functional>
#include <string>
#include <vector>

namespace portcheck {

enum class State
{
    Open,
    Closed,
    NoAnswer
};

struct Result
{
    int port;
    State state;
};

const char* stateName(State state);

/// Tries the ports with as many connects in flight as the open-file limit allows (its soft value
/// raised to the hard one), each bounded by timeoutMs, on every address the host resolves to. False
/// with error set when the host cannot be resolved. decided hears each port's final result in
/// port order, as soon as it and every port before it are known.
bool scan(const std::string& host, const std::vector<int>& ports, int timeoutMs,
          std::vector<Result>& results, std::string& error,
          const std::function<void(const Result&)>& decided = {});

} // namespace portcheck
