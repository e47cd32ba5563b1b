// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Descriptor.h"

#include "store/Failure.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zorbelt {

Descriptor::~Descriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

void Descriptor::close()
{
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw Failure::fromErrno(errno);
}

Descriptor openForReading(const QString& path, struct stat& info)
{
    const QByteArray hostPath = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(hostPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw Failure::fromErrno(errno);
    Descriptor opened(fd);
    if (::fstat(fd, &info) != 0)
        throw Failure::fromErrno(errno);
    if (S_ISDIR(info.st_mode))
        throw Failure::fromErrno(EISDIR);
    return opened;
}

} // namespace zorbelt
