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

/// The bounds of a timeout, in milliseconds.
inline constexpr int kLeastTimeoutMs = 1;
inline constexpr int kMostTimeoutMs = 60000;

/// [--timeout MS] [HOST] PORTS, or HOST:PORTS. False for anything else; why, when given, then
/// says what is wrong where one part is (a timeout or a port out of its bounds), in words for
/// the user, and stays empty where the whole does not have the form.
bool parseArguments(std::vector<std::string> args, Request& request, std::string* why = nullptr);

} // namespace portcheck
