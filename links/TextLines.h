// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace zorbelt {

/// The most of one line that is shown; the rest of a longer line is never read.
inline constexpr qint64 kMaxShownLineBytes = 64 * 1024;

/// @brief Lines to show, read on demand: a view asks only for those on screen.
class TextLines
{
public:
    virtual ~TextLines() = default;
    virtual qint64 lineCount() const = 0;
    /// Line `index` without its end, at most kMaxShownLineBytes of it.
    virtual QString line(qint64 index) const = 0;
    /// The length of the longest line, in characters as far as shown: how far to scroll.
    virtual qint64 longestLine() const = 0;

    /// Lines first to last (inclusive), each followed by CR LF.
    QString text(qint64 first, qint64 last) const;

    /// Brings the lines up to their source as it is now, for lines read from a file another
    /// program may write: true when they changed. Lines held in memory never change.
    virtual bool followFile() const { return false; }
    /// Whether a large change of the file is being indexed beside the window: until followFile
    /// brings it, the lines it changed are not served. A viewer asks again a little later.
    virtual bool indexing() const { return false; }
    /// Whether path still names the file these lines are read from (false once it was replaced,
    /// as a rotated log is). Lines held in memory belong to no file.
    virtual bool stillAt(const QString& path) const
    {
        Q_UNUSED(path);
        return true;
    }
};

/// @brief The lines of a text held in memory (CR LF line ends; a last line without one counts).
class StringLines : public TextLines
{
public:
    explicit StringLines(QString text);
    qint64 lineCount() const override { return m_starts.size(); }
    QString line(qint64 index) const override;
    qint64 longestLine() const override { return m_longest; }

private:
    QString m_text;
    QList<qsizetype> m_starts;
    qint64 m_longest = 0;
};

/// @brief What a refresh shows: a file's lines, read where they lie, or a text held here (a
/// setting, a message, what a pipe delivered).
struct LinkValue
{
    QString text; ///< CR LF line ends
    std::shared_ptr<const TextLines> lines;
    /// Why the refresh failed, in words for the user; not a value, never copied.
    QString failure = {};

    void clear()
    {
        text.clear();
        lines.reset();
        failure.clear();
    }
    bool isEmpty() const { return text.isEmpty() && (!lines || lines->lineCount() == 0); }
    /// The lines, then the text, as one text with CR LF line ends: for copying and for tests.
    QString toText() const;
};

} // namespace zorbelt
