// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: Winsock.
#include "tools/portcheck/Sockets.h"

#include <algorithm>

#include <mswsock.h>

namespace portcheck::net {

namespace {

// select takes any number of sockets on Windows (its sets are arrays); this many at once keeps
// each call's copying small while a silent range still costs only a few timeouts.
constexpr std::size_t kMostAtOnce = 1024;

struct SocketSet
{
    u_int count = 0;
    SOCKET sockets[kMostAtOnce];
};

bool inSet(const SocketSet& set, SOCKET socket)
{
    return std::find(set.sockets, set.sockets + set.count, socket) != set.sockets + set.count;
}

} // namespace

bool startUp(std::string& error)
{
    WSADATA data;
    const int status = WSAStartup(MAKEWORD(2, 2), &data);
    if (status != 0) {
        error = "Winsock could not start (error " + std::to_string(status) + ")";
        return false;
    }
    return true;
}

Opened openSocket(const addrinfo* address, Socket& socket)
{
    socket = WSASocketW(address->ai_family, address->ai_socktype, address->ai_protocol, nullptr, 0,
                        WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET)
        return WSAGetLastError() == WSAEMFILE || WSAGetLastError() == WSAENOBUFS
                   ? Opened::NoDescriptor
                   : Opened::Failed;
    u_long nonBlocking = 1;
    if (ioctlsocket(socket, FIONBIO, &nonBlocking) != 0) {
        closesocket(socket);
        return Opened::Failed;
    }
    return Opened::Ok;
}

void closeSocket(Socket socket)
{
    closesocket(socket);
}

Connect startConnect(Socket socket, const sockaddr* target, std::size_t length)
{
    if (connect(socket, target, int(length)) == 0)
        return Connect::Accepted;
    const int error = WSAGetLastError();
    return error == WSAEWOULDBLOCK || error == WSAEINPROGRESS ? Connect::InProgress
                                                              : Connect::Refused;
}

Outcome outcomeOf(Socket socket)
{
    int error = 0;
    int length = sizeof error;
    if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0)
        return Outcome::Refused;
    if (error == 0)
        return Outcome::Accepted;
    return error == WSAETIMEDOUT || error == WSAEHOSTUNREACH || error == WSAENETUNREACH
               ? Outcome::Unreachable
               : Outcome::Refused;
}

bool wait(const std::vector<Socket>& sockets, int timeoutMs, std::vector<char>& ended)
{
    // A refused connect shows in the exception set, an accepted one in the write set: WSAPoll
    // misses refusals on some Windows versions.
    ended.assign(sockets.size(), 0);
    for (std::size_t first = 0; first < sockets.size(); first += kMostAtOnce) {
        const std::size_t last = std::min(sockets.size(), first + kMostAtOnce);
        SocketSet writable;
        SocketSet failed;
        for (std::size_t k = first; k < last; ++k) {
            writable.sockets[writable.count++] = sockets[k];
            failed.sockets[failed.count++] = sockets[k];
        }
        // Only the first group waits: the others are asked how they stand.
        const int ms = first == 0 ? timeoutMs : 0;
        timeval timeout{ms / 1000, (ms % 1000) * 1000};
        const int ready = select(0, nullptr, reinterpret_cast<fd_set*>(&writable),
                                 reinterpret_cast<fd_set*>(&failed), &timeout);
        if (ready == SOCKET_ERROR)
            return false;
        for (std::size_t k = first; k < last; ++k)
            ended[k] = inSet(writable, sockets[k]) || inSet(failed, sockets[k]);
    }
    return true;
}

std::size_t socketsForConnects(std::size_t)
{
    return kMostAtOnce;
}

} // namespace portcheck::net
