// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The port-check tool's arguments, read the one way both the tool and the window read them (the
// window counts the ports a check was asked for, to say how far it is).

#include <string>
#include <vector>

namespace portcheck {

/// A decimal number within [low, high], nothing else.
bool parseNumber(const std::string& text, int low, int high, int& value);

/// "80", "1-1024", "22,80,8000-8010": the ports in the order given, ranges expanded.
bool parsePorts(const std::string& text, std::vector<int>& ports);

/// @brief What a check was asked for.
struct Request
{
    int timeoutMs = 1000;
    std::string host = "127.0.0.1";
    std::vector<int> ports;
};

/// [--timeout MS] [HOST] PORTS, or HOST:PORTS. False for anything else.
bool parseArguments(std::vector<std::string> args, Request& request);

} // namespace portcheck
