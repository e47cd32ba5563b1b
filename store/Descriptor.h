// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/stat.h>

namespace zorbelt {

/// @brief A file descriptor of the host's, closed when this goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    /// Closes now, reporting what the host says (some file systems report a failed write only
    /// here). Throws Failure.
    void close();

private:
    int m_fd;
};

/// Opens path for reading without blocking, so that a FIFO nobody writes cannot hang the open,
/// and fills info with what it is. Refuses a folder ("Is a directory"). Throws Failure with the
/// host's wording.
Descriptor openForReading(const QString& path, struct stat& info);

} // namespace zorbelt
