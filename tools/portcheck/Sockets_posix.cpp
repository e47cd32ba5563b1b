// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "tools/portcheck/Sockets.h"

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

namespace portcheck::net {

bool startUp(std::string&)
{
    return true;
}

Opened openSocket(const addrinfo* address, Socket& socket)
{
    socket = ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                      address->ai_protocol);
    if (socket >= 0)
        return Opened::Ok;
    return errno == EMFILE || errno == ENFILE ? Opened::NoDescriptor : Opened::Failed;
}

void closeSocket(Socket socket)
{
    ::close(socket);
}

Connect startConnect(Socket socket, const sockaddr* target, std::size_t length)
{
    if (::connect(socket, target, socklen_t(length)) == 0)
        return Connect::Accepted;
    return errno == EINPROGRESS ? Connect::InProgress : Connect::Refused;
}

Outcome outcomeOf(Socket socket)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return Outcome::Refused;
    if (error == 0)
        return Outcome::Accepted;
    return error == ETIMEDOUT || error == EHOSTUNREACH || error == ENETUNREACH
               ? Outcome::Unreachable
               : Outcome::Refused;
}

bool wait(const std::vector<Socket>& sockets, int timeoutMs, std::vector<char>& ended)
{
    std::vector<pollfd> polls;
    polls.reserve(sockets.size());
    for (const Socket socket : sockets)
        polls.push_back({socket, POLLOUT, 0});
    const int ready = poll(polls.data(), polls.size(), timeoutMs);
    ended.assign(sockets.size(), 0);
    if (ready < 0)
        return errno == EINTR;
    for (std::size_t k = 0; k < polls.size(); ++k)
        ended[k] = polls[k].revents != 0;
    return true;
}

std::size_t socketsForConnects(std::size_t reserved)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1024;
    // Enough for every port at once where the process may raise its hard limit; otherwise the
    // soft limit rises to the hard one, which needs nobody's leave.
    const rlim_t wanted = 65536 + reserved;
    const rlimit everything{wanted, std::max(wanted, limit.rlim_max)};
    if (limit.rlim_cur < wanted && setrlimit(RLIMIT_NOFILE, &everything) != 0 &&
        limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t usable = limit.rlim_cur == RLIM_INFINITY ? 65536 : limit.rlim_cur;
    return usable > reserved * 2 ? std::size_t(usable - reserved) : reserved;
}

} // namespace portcheck::net
