// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

/// A decimal number within [low, high], nothing else.
bool parseNumber(const std::string& text, int low, int high, int& value);

/// "80", "1-1024", "22,80,8000-8010": the ports in the order given, ranges expanded.
bool parsePorts(const std::string& text, std::vector<int>& ports);

/// Tries the ports with as many connects in flight as the open-file limit allows (its soft value
/// raised to the hard one), each bounded by timeoutMs, on every address the host resolves to. False
/// with error set when the host cannot be resolved.
bool scan(const std::string& host, const std::vector<int>& ports, int timeoutMs,
          std::vector<Result>& results, std::string& error);

} // namespace portcheck
