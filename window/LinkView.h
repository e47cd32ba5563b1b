// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/TextLines.h"

#include <QAbstractScrollArea>

class QLabel;
class QTextLayout;
class QTimer;

#include <memory>

namespace zorbelt {

/// @brief The value box for link kinds: shows a link's lines, read only, whatever their number.
/// It asks its TextLines only for the lines on screen, so a gigabyte file shows at once in
/// memory that does not grow with the file. Scroll bars, wheel, Up/Down, Page Up/Down, Home and
/// End (first and last line), Left/Right, selection by mouse and by Shift with the keys, Ctrl+A
/// and Ctrl+C behave as in a read-only text box.
class LinkView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit LinkView(QWidget* parent = nullptr);

    /// Shows other lines, from their first.
    void setLines(std::shared_ptr<const TextLines> lines);
    /// Shows a running command's lines as a terminal does: from their end, following what comes
    /// while the view is at the end.
    void followLines(std::shared_ptr<const TextLines> lines);
    /// Shows the same text in other hands (a run's lines once it ended): the view stays where it
    /// was, its selection too.
    void continueLines(std::shared_ptr<const TextLines> lines);
    /// The lines shown changed under the view (their file grew or was rewritten): the view keeps
    /// its line, or follows the end when it was there, as `tail -f` does. Scrolling up leaves
    /// the end; scrolling back to it, or Ctrl+End, follows again.
    void linesChanged();
    /// Whether new lines keep the view at the end.
    bool followsEnd() const { return m_followsEnd; }
    const std::shared_ptr<const TextLines>& lines() const { return m_lines; }
    /// A line of the view's own below the lines, greyed as a placeholder is (how a run goes, why
    /// a refresh failed): not part of the text, so never selected or copied. It stands between
    /// the lines and the horizontal scroll bar, always in sight.
    void setNote(const QString& note);
    const QString& note() const { return m_note; }
    /// While the lines grow (a command's output coming in), assistive tools are not told of each
    /// new line, nor of each change of the note; they hear the text and the note once it stops
    /// growing.
    void setGrowing(bool growing);
    /// The most a copy takes.
    static constexpr qsizetype kMaxCopyCharacters = qsizetype(32) << 20;

    /// What is selected, lines joined with "\n", up to about kMaxCopyCharacters; cut says
    /// whether it stopped there.
    QString selectedText(bool* cut = nullptr) const;
    /// The first line on screen.
    qint64 firstShownLine() const;
    /// Lines that fit on screen at once.
    int shownLineCount() const;

    // What assistive tools read: the lines on screen joined with "\n", and the caret and the
    // selection as offsets into that text (-1, or an empty range, when off screen).
    QString shownText() const;
    int shownCursor() const;
    std::pair<int, int> shownSelection() const;
    /// Selects from one offset of the shown text to another; equal offsets place the caret.
    void selectShown(int anchor, int cursor);
    QRect shownCharacterRect(int offset) const;
    int shownOffsetAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Position
    {
        qint64 line = 0;
        qsizetype column = 0;
        bool operator<(const Position& o) const
        {
            return line != o.line ? line < o.line : column < o.column;
        }
        bool operator==(const Position& o) const = default;
    };

    qint64 lineCount() const { return m_lines ? m_lines->lineCount() : 0; }
    QString lineAt(qint64 line) const { return m_lines ? m_lines->line(line) : QString(); }
    void updateScrollBars();
    /// Places the note below the lines, the view's own lines above it.
    void placeNote();
    Position positionAt(const QPoint& point) const;
    void moveTo(Position to, bool extend);
    void showPosition(const Position& position);
    void copySelection();
    std::unique_ptr<QTextLayout> layoutOf(const QString& text) const;
    /// Where a position's caret stands in its line, from the line's start.
    qreal xOf(const Position& position) const;
    /// The offset in shownText() of a position, or -1 when its line is not on screen.
    int shownOffsetOf(const Position& position) const;
    Position positionOfShown(int offset) const;
    /// Tells assistive tools what changed since they last heard: the text on screen, the caret.
    void notifyAccessible();
    QString readSelection(bool* cut) const;

    std::shared_ptr<const TextLines> m_lines;
    QString m_note;
    QLabel* m_noteLabel = nullptr;
    bool m_followsEnd = false;
    bool m_noteHeardWhileGrowing = false; ///< a run's note was said once; its counts are not
    /// Asks the lines now and then while a large change of their file is indexed beside.
    QTimer* m_indexPoll = nullptr;
    void pollWhileIndexing();
    bool m_growing = false;
    Position m_anchor;
    Position m_cursor;
    QString m_heardText; ///< the shown text as assistive tools last heard it
    int m_heardCursor = -1;
};

} // namespace zorbelt
