// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/FileStamp.h"

#include <QString>

namespace zorbelt {

/// @brief A file descriptor of the host's, closed when this goes. On Windows it is the C
/// runtime's descriptor of a handle opened so that others may still rename or delete the file.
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
    /// Gives the descriptor up to the caller, who closes it with closeDescriptor().
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    /// Closes now, reporting what the host says (some file systems report a failed write only
    /// here). Throws Failure.
    void close();

private:
    int m_fd;
};

/// @brief What an opened file is.
struct OpenedFile
{
    Descriptor fd;
    /// A plain file: it has a size and an end. A device or a pipe may never end.
    bool regular = false;
    FileStamp stamp; ///< without a digest
};

/// Opens path for reading without blocking, so that a FIFO nobody writes cannot hang the open,
/// and says what it is. Refuses a folder ("Is a directory"). Other programs may still write,
/// rename and delete the file while it is open. Throws Failure with the host's wording.
OpenedFile openForReading(const QString& path);

/// The identity of an open file now, without a digest. Throws Failure.
FileStamp stampOfDescriptor(int fd);

/// Reads up to size bytes at offset, without moving anything shared: what was read, 0 at the
/// end, -1 when the host failed.
qint64 readAt(int fd, char* data, qint64 size, qint64 offset);

/// Reads up to size bytes from where the descriptor stands: what was read, 0 at the end, -1
/// when nothing is there yet (a pipe whose writer is silent). Throws Failure.
qint64 readSome(int fd, char* data, qint64 size);

/// Waits up to waitMs for something to read on a pipe or device; false when nothing came.
/// Throws Failure.
bool waitReadable(int fd, int waitMs);

/// A second descriptor of the same open file (not inherited by child processes); -1 on failure.
int duplicateDescriptor(int fd);

/// Closes a descriptor handed out by release() or duplicateDescriptor().
void closeDescriptor(int fd);

} // namespace zorbelt
