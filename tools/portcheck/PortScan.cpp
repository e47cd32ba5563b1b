// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/portcheck/PortScan.h"

#include "tools/portcheck/Sockets.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace portcheck {

namespace {

// Descriptors kept back for the process itself (standard streams, the resolver).
constexpr size_t kReserved = 32;
// Connects in flight before the host has shown itself slow.
constexpr size_t kFirstWindow = 256;

struct Attempt
{
    net::Socket socket{};
    size_t index = 0;
    std::chrono::steady_clock::time_point deadline;
};

State finishConnect(net::Socket socket)
{
    switch (net::outcomeOf(socket)) {
    case net::Outcome::Accepted:
        return State::Open;
    case net::Outcome::Unreachable:
        return State::NoAnswer;
    case net::Outcome::Refused:
        break;
    }
    return State::Closed;
}

enum class Start
{
    Pending,
    Ended,
    // Every descriptor the process may have is in use: the port waits for one to be freed.
    NoDescriptor
};

// Starts a connect to ports[i]; the attempt is pending unless it ended at once.
Start startConnect(const addrinfo* address, const std::vector<int>& ports, size_t i,
                   std::vector<Result>& results, Attempt& attempt)
{
    net::Socket socket{};
    switch (net::openSocket(address, socket)) {
    case net::Opened::NoDescriptor:
        return Start::NoDescriptor;
    case net::Opened::Failed:
        results[i].state = State::NoAnswer;
        return Start::Ended;
    case net::Opened::Ok:
        break;
    }
    sockaddr_storage target{};
    std::memcpy(&target, address->ai_addr, address->ai_addrlen);
    const auto port = htons(uint16_t(ports[i]));
    if (address->ai_family == AF_INET6)
        reinterpret_cast<sockaddr_in6*>(&target)->sin6_port = port;
    else
        reinterpret_cast<sockaddr_in*>(&target)->sin_port = port;
    switch (net::startConnect(socket, reinterpret_cast<sockaddr*>(&target), address->ai_addrlen)) {
    case net::Connect::Accepted:
        results[i].state = State::Open;
        break;
    case net::Connect::InProgress:
        attempt = {socket, i, {}};
        return Start::Pending;
    case net::Connect::Refused:
        results[i].state = State::Closed;
        break;
    }
    net::closeSocket(socket);
    return Start::Ended;
}

// Connects in flight, each with its own deadline: a new one starts the moment another ends. A
// host that answers at once is served best by a few hundred at a time (fewer descriptors to
// poll); once the oldest has waited a while without an answer the host is slow or silent, and
// as many go out as the descriptors allow, so the whole range costs a few timeouts.
// ended(i) is called once port i's attempt has ended, whatever its result.
void scanAddress(const addrinfo* address, const std::vector<int>& ports, int timeoutMs,
                 std::vector<Result>& results, const std::function<void(size_t)>& ended)
{
    using Clock = std::chrono::steady_clock;
    const auto patience = std::chrono::milliseconds(std::min(50, timeoutMs / 4 + 1));
    // Never more connects at once than there are descriptors for: a port whose connect could not
    // have one would read as the host's silence.
    const size_t descriptors = net::socketsForConnects(kReserved);
    size_t inFlight = std::min(kFirstWindow, descriptors);
    bool widened = false;
    std::vector<Attempt> pending;
    std::vector<net::Socket> sockets;
    std::vector<char> endedNow;
    size_t next = 0;
    while (next < ports.size() || !pending.empty()) {
        if (!widened && !pending.empty() &&
            Clock::now() - (pending.front().deadline - std::chrono::milliseconds(timeoutMs)) >
                patience) {
            inFlight = descriptors;
            widened = true;
        }
        while (next < ports.size() && pending.size() < inFlight) {
            Attempt attempt;
            const Start start = startConnect(address, ports, next, results, attempt);
            if (start == Start::NoDescriptor) {
                // Others in the process hold more than was counted on: as many in flight as
                // there are now, the rest as those end. With none in flight there is nothing to
                // wait for, and the port cannot be tried.
                if (!pending.empty()) {
                    inFlight = pending.size();
                    break;
                }
                results[next].state = State::NoAnswer;
                ended(next);
            } else if (start == Start::Pending) {
                attempt.deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
                pending.push_back(attempt);
            } else {
                ended(next);
            }
            ++next;
        }
        if (pending.empty())
            continue;
        // Attempts start in order, so the first one pending has the earliest deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            pending.front().deadline - Clock::now());
        sockets.clear();
        for (const Attempt& attempt : pending)
            sockets.push_back(attempt.socket);
        // Until the window is wide, wake in time to widen it should nothing answer.
        long long wait = left.count() + 1;
        if (!widened)
            wait = std::min<long long>(wait, patience.count());
        if (!net::wait(sockets, int(std::max<long long>(0, wait)), endedNow))
            break;
        const auto now = Clock::now();
        size_t kept = 0;
        for (size_t k = 0; k < pending.size(); ++k) {
            const Attempt& attempt = pending[k];
            if (endedNow[k]) {
                results[attempt.index].state = finishConnect(attempt.socket);
                net::closeSocket(attempt.socket);
                ended(attempt.index);
            } else if (now >= attempt.deadline) {
                results[attempt.index].state = State::NoAnswer;
                net::closeSocket(attempt.socket);
                ended(attempt.index);
            } else {
                pending[kept++] = attempt;
            }
        }
        pending.resize(kept);
    }
    for (const Attempt& attempt : pending) {
        results[attempt.index].state = State::NoAnswer;
        net::closeSocket(attempt.socket);
        ended(attempt.index);
    }
}

} // namespace

const char* stateName(State state)
{
    switch (state) {
    case State::Open:
        return "open";
    case State::Closed:
        return "closed";
    case State::NoAnswer:
        return "no answer";
    }
    return "?";
}

bool scan(const std::string& host, const std::vector<int>& ports, int timeoutMs,
          std::vector<Result>& results, std::string& error,
          const std::function<void(const Result&)>& decided)
{
    if (!net::startUp(error))
        return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        error = host + ": " + gai_strerror(status);
        return false;
    }
    // A name such as "localhost" may stand for several addresses (::1 and 127.0.0.1); a port
    // counts as open when any of them accepts, as closed when any refuses.
    results.clear();
    for (const int port : ports)
        results.push_back({port, State::NoAnswer});
    for (const addrinfo* address = found; address; address = address->ai_next) {
        std::vector<Result> these(results);
        for (Result& result : these)
            result.state = State::NoAnswer;
        // A port is decided once the last address has answered for it; each is told in port
        // order, the moment it and every port before it are.
        const bool last = address->ai_next == nullptr;
        std::vector<bool> done(last ? ports.size() : 0, false);
        size_t told = 0;
        scanAddress(address, ports, timeoutMs, these, [&](size_t i) {
            if (!last)
                return;
            done[i] = true;
            for (; told < done.size() && done[told]; ++told) {
                results[told].state = std::min(results[told].state, these[told].state);
                if (decided)
                    decided(results[told]);
            }
        });
        if (!last) {
            for (size_t i = 0; i < results.size(); ++i)
                results[i].state = std::min(results[i].state, these[i].state);
        }
    }
    freeaddrinfo(found);
    return true;
}

} // namespace portcheck
