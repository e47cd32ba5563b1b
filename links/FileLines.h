// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/TextLines.h"

#include <QHash>

#include <memory>
#include <vector>

namespace zorbelt {

struct Stretch;

/// pread, tried again when a signal interrupts it: the bytes read, 0 at the end, or -1 with
/// errno set.
qint64 readFileAt(int fd, char* data, qint64 size, qint64 offset);

/// @brief The lines of a plain file, read where they lie: an index of where lines start, kept
/// sparse (every 64th line, and the line after any long one), and a small cache of decoded
/// lines. Memory grows with the number of lines / 64, never with the file; nothing is mapped.
class FileLines : public TextLines
{
public:
    /// Takes ownership of fd, an open descriptor of the file.
    explicit FileLines(int fd);
    ~FileLines() override;
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    /// Lines of which every 64th, and the one after any long line, is marked.
    static constexpr qint64 kMarkEvery = 64;
    /// A line this long gets a mark after it, so finding a later line never reads through it.
    static constexpr qint64 kLongLine = 64 * 1024;

    // Built by the loader as it reads: the marks in order, then how many lines there are.
    /// Line `line` begins at this offset of the file.
    void addMark(qint64 line, qint64 offset) { m_marks.push_back({line, offset}); }
    /// The file holds `count` lines, the longest of `longest` bytes.
    void setExtent(qint64 count, qint64 longest)
    {
        m_count = count;
        m_longest = longest;
    }
    /// The index covers the file up to `end`, its last line starting at lastLineStart (-1 when
    /// it has none). Recorded with the file's identity now, so a later change can be told apart.
    void setIndexedEnd(qint64 end, qint64 lastLineStart) const;

    /// The file another program writes, followed as `tail -f` does: lines appended are indexed
    /// on from the last line (time in proportion to what was appended); a file that shrank or
    /// was rewritten is indexed again from its start. Nothing read before a change is served
    /// after it.
    bool followFile() const override;
    bool stillAt(const QString& path) const override;
    bool indexing() const override { return m_pending != nullptr; }

    /// A change of more than this many bytes is indexed on a thread of its own, so a viewer's
    /// thread is never held by a rewritten gigabyte.
    static constexpr qint64 kIndexBesideAbove = qint64(8) << 20;

    qint64 lineCount() const override { return m_count; }
    QString line(qint64 index) const override;
    qint64 longestLine() const override { return std::min(m_longest, kMaxShownLineBytes); }

private:
    struct Mark
    {
        qint64 line;
        qint64 offset;
    };
    qint64 offsetOf(qint64 index) const;

    void reindexFrom(qint64 firstLine, qint64 offset) const;
    /// Takes in what the index of the file from firstLine (at offset) found.
    void adopt(qint64 firstLine, const Stretch& more) const;
    /// Brings in the index made beside the viewer, once it is done: true when it did.
    bool adoptPending() const;
    struct Pending;
    mutable std::unique_ptr<Pending> m_pending;
    QByteArray bytesAt(qint64 offset, qint64 size) const;
    /// Reads as readFileAt does, from a block read ahead when the bytes lie in it: lines are
    /// mostly read in order (a screen, a copy of many), and one read a line costs far more than
    /// a copy, on Windows most of all.
    qint64 readAhead(char* data, qint64 size, qint64 offset) const;
    /// Drops every line and byte read before the file changed.
    void forgetReadLines() const;

    int m_fd;
    // The index is the file's as it is now, brought up to it by followFile: mutable, since a view
    // of a file that changed must not paint what the file no longer holds.
    mutable std::vector<Mark> m_marks;
    mutable qint64 m_count = 0;
    mutable qint64 m_longest = 0;
    mutable qint64 m_end = 0;        ///< the bytes indexed
    mutable qint64 m_lastStart = -1; ///< where the last line starts
    mutable qint64 m_modifiedNs = 0; ///< the file's modification time when it was indexed
    /// The first and the last bytes indexed: an append leaves both as they were, a rewrite
    /// almost never does.
    mutable QByteArray m_head;
    mutable QByteArray m_tail;
    mutable QHash<qint64, QString> m_cache;
    mutable qint64 m_nextIndex = -1; ///< the line after the last one read, when its start is known
    mutable qint64 m_nextOffset = 0;
    mutable QByteArray m_ahead;   ///< the block read ahead
    mutable qint64 m_aheadAt = -1; ///< where it starts in the file, -1 when there is none
};

} // namespace zorbelt
