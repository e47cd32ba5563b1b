// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few socket calls the check needs, the same on every host: BSD sockets and poll on POSIX,
// Winsock and select on Windows.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

#include <cstddef>
#include <string>
#include <vector>

namespace portcheck::net {

#ifdef _WIN32
using Socket = SOCKET;
#else
using Socket = int;
#endif

/// Whatever the host needs before the first socket (Winsock's start-up). False with error set.
bool startUp(std::string& error);

enum class Opened
{
    Ok,
    /// Every descriptor the process may have is in use.
    NoDescriptor,
    Failed,
};
/// A non-blocking stream socket for the address, not inherited by child processes.
Opened openSocket(const addrinfo* address, Socket& socket);
void closeSocket(Socket socket);

enum class Connect
{
    Accepted,
    InProgress,
    Refused,
};
Connect startConnect(Socket socket, const sockaddr* target, std::size_t length);

enum class Outcome
{
    Accepted,
    Refused,
    Unreachable, ///< timed out or no route: the host's silence
};
/// How a connect that was in progress ended, once wait() said it did.
Outcome outcomeOf(Socket socket);

/// Waits up to timeoutMs for any of the sockets' connects to end; ended[k] says whether socket k's
/// has. False when the wait itself failed.
bool wait(const std::vector<Socket>& sockets, int timeoutMs, std::vector<char>& ended);

/// How many connects may be in flight at once: as many as the descriptors allow (the open-file
/// limit raised where it may be), less those kept back for the process itself.
std::size_t socketsForConnects(std::size_t reserved);

} // namespace portcheck::net
