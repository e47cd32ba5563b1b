// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvorn.exe: checks which TCP ports on a host accept a connection.
//
// Usage: Kelvorn.exe [--timeout MS] [HOST] PORTS   or   Kelvorn.exe HOST:PORTS
// PORTS is a port, a range A-B, or a comma list of both. HOST defaults to 127.0.0.1.
// One report line per port, "HOST:PORT open|closed|no answer", in port order.
// All checks of a run go out together, each bounded by the timeout.
#include "tools/portcheck/PortScan.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: Kelvorn.exe [--timeout MS] [HOST] PORTS | HOST:PORTS\n"
                         "       PORTS: PORT, A-B, or a comma list of them (1-65535)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    int timeoutMs = 1000;
    if (args.size() >= 2 && args[0] == "--timeout") {
        if (!portcheck::parseNumber(args[1], 1, 60000, timeoutMs))
            return usage();
        args.erase(args.begin(), args.begin() + 2);
    }

    std::string host = "127.0.0.1";
    std::string ports;
    if (args.size() == 1) {
        const std::string& only = args[0];
        const auto colon = only.rfind(':');
        if (colon != std::string::npos && only.find(':') == colon) {
            host = only.substr(0, colon);
            ports = only.substr(colon + 1);
        } else {
            ports = only;
        }
    } else if (args.size() == 2) {
        host = args[0];
        ports = args[1];
    } else {
        return usage();
    }

    std::vector<int> list;
    if (host.empty() || !portcheck::parsePorts(ports, list))
        return usage();

    std::vector<portcheck::Result> results;
    std::string error;
    if (!portcheck::scan(host, list, timeoutMs, results, error)) {
        std::fprintf(stderr, "Kelvorn.exe: %s\n", error.c_str());
        return 1;
    }
    for (const portcheck::Result& result : results)
        std::printf("%s:%d %s\n", host.c_str(), result.port, portcheck::stateName(result.state));
    return 0;
}
