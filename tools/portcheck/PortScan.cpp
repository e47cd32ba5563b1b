#include "PortScan.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace portcheck {

namespace {

constexpr size_t kBatch = 256;

struct Attempt
{
    int fd = -1;
    size_t index = 0;
};

State finishConnect(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return State::Closed;
    if (error == 0)
        return State::Open;
    return error == ETIMEDOUT || error == EHOSTUNREACH || error == ENETUNREACH ? State::NoAnswer
                                                                               : State::Closed;
}

void scanBatch(const addrinfo* address, const std::vector<int>& ports, size_t first, size_t count,
               int timeoutMs, std::vector<Result>& results)
{
    std::vector<Attempt> pending;
    for (size_t i = first; i < first + count; ++i) {
        const int fd =
            socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                   address->ai_protocol);
        if (fd < 0) {
            results[i].state = State::NoAnswer;
            continue;
        }
        sockaddr_storage target{};
        std::memcpy(&target, address->ai_addr, address->ai_addrlen);
        const auto port = htons(uint16_t(ports[i]));
        if (address->ai_family == AF_INET6)
            reinterpret_cast<sockaddr_in6*>(&target)->sin6_port = port;
        else
            reinterpret_cast<sockaddr_in*>(&target)->sin_port = port;
        if (connect(fd, reinterpret_cast<sockaddr*>(&target), address->ai_addrlen) == 0) {
            results[i].state = State::Open;
            close(fd);
        } else if (errno == EINPROGRESS) {
            pending.push_back({fd, i});
        } else {
            results[i].state = State::Closed;
            close(fd);
        }
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pending.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        std::vector<pollfd> polls;
        for (const Attempt& attempt : pending)
            polls.push_back({attempt.fd, POLLOUT, 0});
        const int ready = poll(polls.data(), polls.size(), int(left.count()));
        if (ready < 0 && errno != EINTR)
            break;
        std::vector<Attempt> still;
        for (size_t k = 0; k < pending.size(); ++k) {
            if (polls[k].revents) {
                results[pending[k].index].state = finishConnect(pending[k].fd);
                close(pending[k].fd);
            } else {
                still.push_back(pending[k]);
            }
        }
        pending.swap(still);
    }
    for (const Attempt& attempt : pending) {
        results[attempt.index].state = State::NoAnswer;
        close(attempt.fd);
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

bool scan(const std::string& host, const std::vector<int>& ports, int timeoutMs,
          std::vector<Result>& results, std::string& error)
{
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
        for (size_t first = 0; first < ports.size(); first += kBatch)
            scanBatch(address, ports, first, std::min(kBatch, ports.size() - first), timeoutMs,
                      these);
        for (size_t i = 0; i < results.size(); ++i)
            results[i].state = std::min(results[i].state, these[i].state);
    }
    freeaddrinfo(found);
    return true;
}

} // namespace portcheck
