// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Descriptor.h"

#include <QByteArray>
#include <QString>

namespace zorbelt {

/// @brief Reads a file line by line without ever blocking past a caller's limit.
///
/// A pipe or a device may hold back its data, or never end a line: every wait here is bounded by
/// the caller, and a line longer than a bounded piece comes out in pieces, so the caller's time
/// test runs between reads and memory stays bounded. The file is opened without blocking, so a
/// FIFO nobody writes to does not hang the open; its reads then wait up to the caller's limit.
class TextSource
{
public:
    /// Opens path for reading; throws Failure with the host's description.
    explicit TextSource(const QString& path);
    ~TextSource();
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;

    /// Whether reads may have to wait (a pipe or a device rather than a plain file).
    bool waitable() const { return m_waitable; }
    /// A descriptor of the same file, the caller's to close; -1 when the host gives none.
    int duplicateDescriptor() const;

    /// True when nothing is left. May wait up to waitMs for a pipe or device to deliver.
    bool atEnd(int waitMs);

    struct Piece
    {
        const char* data; ///< the bytes without the line end, valid until the next call
        qsizetype size;
        bool lineEnded; ///< false when the line goes on in the next piece
    };
    /// The next line, or the next bounded piece of a long line. Waits at most waitMs for more.
    Piece next(int waitMs);

private:
    bool fill(int waitMs);
    void skipPendingLf();

    Descriptor m_fd;
    bool m_waitable = false;
    bool m_eof = false;
    bool m_skipLf = false;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_scanned = 0; ///< m_buffer holds no line end before this index
};

} // namespace zorbelt
