// SPDX-License-Identifier: GPL-3.0-or-later
// Kelvorn.exe: checks which TCP ports on a host accept a connection.
//
// Usage: Kelvorn.exe [--timeout MS] [HOST] PORTS   or   Kelvorn.exe HOST:PORTS
// PORTS is a port, a range A-B, or a comma list of both. HOST defaults to 127.0.0.1.
// One report line per port, "HOST:PORT open|closed|no answer", in port order, each written out
// as soon as it and every port before it are decided, so a reader sees the check go.
// All checks of a run go out together, each bounded by the timeout.
#include "tools/portcheck/PortArguments.h"
#include "tools/portcheck/PortScan.h"

#include <cstdio>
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
    portcheck::Request request;
    std::string why;
    if (!portcheck::parseArguments(std::vector<std::string>(argv + 1, argv + argc), request,
                                   &why)) {
        // A part out of its bounds is said alone, as the window shows it; a wrong whole gets
        // the usage.
        if (why.empty())
            return usage();
        std::fprintf(stderr, "Kelvorn.exe: %s\n", why.c_str());
        return 2;
    }

    std::vector<portcheck::Result> results;
    std::string error;
    const bool scanned =
        portcheck::scan(request.host, request.ports, request.timeoutMs, results, error,
                        [&](const portcheck::Result& result) {
                            std::printf("%s:%d %s\n", request.host.c_str(), result.port,
                                        portcheck::stateName(result.state));
                            std::fflush(stdout);
                        });
    if (!scanned) {
        std::fprintf(stderr, "Kelvorn.exe: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
