// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half.
#include "store/Descriptor.h"

#include "store/Failure.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbelt {

void Descriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw Failure::fromErrno(errno);
}

void closeDescriptor(int fd)
{
    ::close(fd);
}

OpenedFile openForReading(const QString& path)
{
    const QByteArray hostPath = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(hostPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw Failure::fromErrno(errno);
    OpenedFile opened{Descriptor(fd), false, {}};
    struct stat info;
    if (::fstat(fd, &info) != 0)
        throw Failure::fromErrno(errno);
    if (S_ISDIR(info.st_mode))
        throw Failure::fromErrno(EISDIR);
    opened.regular = S_ISREG(info.st_mode);
    opened.stamp = stampFromHost(info);
    return opened;
}

FileStamp stampOfDescriptor(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        throw Failure::fromErrno(errno);
    return stampFromHost(info);
}

qint64 readAt(int fd, char* data, qint64 size, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, size_t(size), offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

qint64 readSome(int fd, char* data, qint64 size)
{
    for (;;) {
        const ssize_t got = ::read(fd, data, size_t(size));
        if (got >= 0)
            return got;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return -1;
        if (errno != EINTR)
            throw Failure::fromErrno(errno);
    }
}

bool waitReadable(int fd, int waitMs)
{
    pollfd request{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&request, 1, waitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0)
        throw Failure::fromErrno(errno);
    return ready > 0;
}

int duplicateDescriptor(int fd)
{
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

} // namespace zorbelt
