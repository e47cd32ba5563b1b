// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/portcheck/PortArguments.h"

#include <algorithm>

namespace portcheck {

bool parseNumber(const std::string& text, int low, int high, int& value)
{
    if (text.empty() || text.size() > 6)
        return false;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    if (number < low || number > high)
        return false;
    value = number;
    return true;
}

bool parsePorts(const std::string& text, std::vector<int>& ports)
{
    if (text.empty())
        return false;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        const size_t dash = item.find('-');
        int a = 0;
        int b = 0;
        if (dash == std::string::npos) {
            if (!parseNumber(item, 1, 65535, a))
                return false;
            b = a;
        } else if (!parseNumber(item.substr(0, dash), 1, 65535, a) ||
                   !parseNumber(item.substr(dash + 1), 1, 65535, b) || b < a) {
            return false;
        }
        for (int port = a; port <= b; ++port)
            ports.push_back(port);
        start = comma + 1;
    }
    return true;
}

bool parseArguments(std::vector<std::string> args, Request& request, std::string* why)
{
    if (args.size() >= 2 && args[0] == "--timeout") {
        if (!parseNumber(args[1], kLeastTimeoutMs, kMostTimeoutMs, request.timeoutMs)) {
            if (why)
                *why = "the timeout is " + std::to_string(kLeastTimeoutMs) + " to " +
                       std::to_string(kMostTimeoutMs) + " milliseconds, not " + args[1];
            return false;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    std::string ports;
    if (args.size() == 1) {
        const std::string& only = args[0];
        const auto colon = only.rfind(':');
        if (colon != std::string::npos && only.find(':') == colon) {
            request.host = only.substr(0, colon);
            ports = only.substr(colon + 1);
        } else {
            ports = only;
        }
    } else if (args.size() == 2) {
        request.host = args[0];
        ports = args[1];
    } else {
        return false;
    }
    request.ports.clear();
    if (request.host.empty())
        return false;
    if (!parsePorts(ports, request.ports)) {
        if (why)
            *why = "the ports are numbers from 1 to 65535, a range A-B or a comma list of them, "
                   "not " +
                   ports;
        return false;
    }
    return true;
}

} // namespace portcheck
