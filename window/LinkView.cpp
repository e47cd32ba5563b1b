// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LinkView.h"

#include "window/AccessKeys.h"
#include "window/LinkViewAccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace zorbelt {

namespace {

// A scroll bar counts in int; past that many lines the view stops at the last it can reach.
qint64 reachable(qint64 lines)
{
    return std::min<qint64>(lines, INT_MAX);
}

} // namespace

namespace {

QAccessibleInterface* accessibleLinkView(const QString&, QObject* object)
{
    if (auto* view = qobject_cast<LinkView*>(object))
        return new LinkViewAccessible(view);
    return nullptr;
}

} // namespace

LinkView::LinkView(QWidget* parent) : QAbstractScrollArea(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleLinkView);
        return true;
    }();
    Q_UNUSED(installed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &LinkView::notifyAccessible);
    // Where the user leaves the view decides whether it follows: at the end it does.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_followsEnd = value == verticalScrollBar()->maximum(); });
    m_noteLabel = new QLabel(this);
    m_noteLabel->setObjectName(QStringLiteral("xValueNote"));
    m_noteLabel->setWordWrap(true);
    m_noteLabel->setForegroundRole(QPalette::PlaceholderText);
    m_noteLabel->setContentsMargins(2, 0, 2, 0);
    m_noteLabel->setAutoFillBackground(true);
    m_noteLabel->setBackgroundRole(QPalette::Base);
    m_noteLabel->hide();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    m_indexPoll = new QTimer(this);
    m_indexPoll->setInterval(50);
    connect(m_indexPoll, &QTimer::timeout, this, [this] {
        if (m_lines && m_lines->followFile())
            linesChanged();
        if (!m_lines || !m_lines->indexing())
            m_indexPoll->stop();
    });
}

void LinkView::setLines(std::shared_ptr<const TextLines> lines)
{
    m_lines = std::move(lines);
    m_anchor = m_cursor = Position{};
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    m_followsEnd = false;
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    notifyAccessible();
}

void LinkView::followLines(std::shared_ptr<const TextLines> lines)
{
    setLines(std::move(lines));
    m_followsEnd = true;
    linesChanged();
}

void LinkView::continueLines(std::shared_ptr<const TextLines> lines)
{
    m_lines = std::move(lines);
    linesChanged();
}

void LinkView::setNote(const QString& note)
{
    if (note == m_note)
        return;
    m_note = note;
    m_noteLabel->setText(note);
    // Heard when it says something new: a run's first word of progress, not each count after.
    if (!m_growing || !m_noteHeardWhileGrowing) {
        m_noteLabel->setAccessibleName(note);
        m_noteHeardWhileGrowing = m_growing && !note.isEmpty();
    }
    placeNote();
}

void LinkView::placeNote()
{
    const int width = viewport()->width();
    const int height = m_note.isEmpty() ? 0 : m_noteLabel->heightForWidth(width);
    const bool follows = m_followsEnd;
    setViewportMargins(0, 0, 0, height);
    const QRect lines = viewport()->geometry();
    m_noteLabel->setGeometry(lines.left(), lines.bottom() + 1, lines.width(), height);
    m_noteLabel->setVisible(height > 0);
    updateScrollBars();
    if (follows)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LinkView::setGrowing(bool growing)
{
    m_growing = growing;
    m_noteHeardWhileGrowing = false;
    if (!growing) {
        m_noteLabel->setAccessibleName(m_note);
        notifyAccessible();
    }
}

void LinkView::linesChanged()
{
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = m_followsEnd || bar->value() == bar->maximum();
    const qint64 count = lineCount();
    for (Position* p : {&m_anchor, &m_cursor}) {
        if (p->line >= count)
            *p = Position{std::max<qint64>(count - 1, 0), 0};
    }
    updateScrollBars();
    if (atEnd)
        bar->setValue(bar->maximum());
    viewport()->update();
    if (!m_growing)
        notifyAccessible();
    pollWhileIndexing();
}

void LinkView::pollWhileIndexing()
{
    if (m_lines && m_lines->indexing() && !m_indexPoll->isActive())
        m_indexPoll->start();
}

QString LinkView::shownText() const
{
    QString text;
    const qint64 first = firstShownLine();
    const qint64 last = std::min<qint64>(lineCount(), first + shownLineCount());
    for (qint64 line = first; line < last; ++line) {
        if (line > first)
            text += u'\n';
        text += lineAt(line);
    }
    return text;
}

int LinkView::shownOffsetOf(const Position& position) const
{
    const qint64 first = firstShownLine();
    if (position.line < first || position.line >= first + shownLineCount() ||
        position.line >= lineCount())
        return -1;
    int offset = 0;
    for (qint64 line = first; line < position.line; ++line)
        offset += int(lineAt(line).size()) + 1;
    return offset + int(std::min(position.column, lineAt(position.line).size()));
}

LinkView::Position LinkView::positionOfShown(int offset) const
{
    const qint64 first = firstShownLine();
    const qint64 last = std::min<qint64>(lineCount(), first + shownLineCount());
    for (qint64 line = first; line < last; ++line) {
        const int length = int(lineAt(line).size());
        if (offset <= length)
            return {line, std::max(offset, 0)};
        offset -= length + 1;
    }
    return last > first ? Position{last - 1, lineAt(last - 1).size()} : Position{};
}

int LinkView::shownCursor() const
{
    return shownOffsetOf(m_cursor);
}

std::pair<int, int> LinkView::shownSelection() const
{
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    if (from == to)
        return {0, 0};
    // The part of the selection on screen.
    const qint64 first = firstShownLine();
    const qint64 last = std::min<qint64>(lineCount(), first + shownLineCount()) - 1;
    const Position clippedFrom = from.line < first ? Position{first, 0} : from;
    const Position clippedTo = to.line > last ? Position{last, lineAt(last).size()} : to;
    const int start = shownOffsetOf(clippedFrom);
    const int end = shownOffsetOf(clippedTo);
    return start < 0 || end < 0 || end <= start ? std::pair{0, 0} : std::pair{start, end};
}

void LinkView::selectShown(int anchor, int cursor)
{
    m_anchor = positionOfShown(anchor);
    moveTo(positionOfShown(cursor), true);
}

QRect LinkView::shownCharacterRect(int offset) const
{
    const Position at = positionOfShown(offset);
    const int row = int(at.line - firstShownLine());
    if (row < 0)
        return {};
    const QString text = lineAt(at.line);
    const auto layout = layoutOf(text);
    if (!layout->lineCount())
        return {};
    const QTextLine line = layout->lineAt(0);
    const qreal x0 = line.cursorToX(int(at.column));
    const int next = layout->nextCursorPosition(int(at.column));
    const qreal x1 = next > at.column ? line.cursorToX(next) : x0 + 1;
    const int height = fontMetrics().height();
    return QRect(qRound(2 - horizontalScrollBar()->value() + x0), row * height,
                 std::max(1, qRound(x1 - x0)), height);
}

int LinkView::shownOffsetAt(const QPoint& point) const
{
    return std::max(0, shownOffsetOf(positionAt(point)));
}

void LinkView::notifyAccessible()
{
    // Nothing is told, or read for it, while no assistive tool listens: this runs on every
    // scroll and every move of the caret.
    if (!QAccessible::isActive())
        return;
    const QString text = shownText();
    if (text != m_heardText) {
        QAccessibleTextUpdateEvent update(this, 0, m_heardText, text);
        m_heardText = text;
        QAccessible::updateAccessibility(&update);
    }
    const int cursor = shownCursor();
    if (cursor != m_heardCursor && cursor >= 0) {
        m_heardCursor = cursor;
        QAccessibleTextCursorEvent moved(this, cursor);
        QAccessible::updateAccessibility(&moved);
    }
}

qint64 LinkView::firstShownLine() const
{
    return verticalScrollBar()->value();
}

int LinkView::shownLineCount() const
{
    return std::max(1, viewport()->height() / fontMetrics().height());
}

void LinkView::updateScrollBars()
{
    const int page = shownLineCount();
    verticalScrollBar()->setRange(0, int(std::max<qint64>(0, reachable(lineCount()) - page)));
    verticalScrollBar()->setPageStep(page);
    const qint64 longest = m_lines ? m_lines->longestLine() : 0;
    const qint64 width = longest * fontMetrics().averageCharWidth() + 4;
    horizontalScrollBar()->setRange(
        0, int(std::clamp<qint64>(width - viewport()->width(), 0, INT_MAX)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fontMetrics().averageCharWidth() * 2);
}

void LinkView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    placeNote();
}

void LinkView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_noteLabel->setFont(font());
        placeNote();
    }
}

std::unique_ptr<QTextLayout> LinkView::layoutOf(const QString& text) const
{
    // One line laid out as it is painted: the same shaping, tab stops and clusters serve the
    // drawing, the caret's place and the hit test, so a combining accent or an emoji is never
    // split and a tab is as wide where it is clicked as where it is drawn.
    auto layout = std::make_unique<QTextLayout>(text, font(), viewport());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * 8);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(1e7);
    layout->endLayout();
    return layout;
}

qreal LinkView::xOf(const Position& position) const
{
    const auto layout = layoutOf(lineAt(position.line));
    return layout->lineCount() ? layout->lineAt(0).cursorToX(int(position.column)) : 0;
}

void LinkView::paintEvent(QPaintEvent*)
{
    // A file that changed since it was indexed is indexed again before a line of it is painted;
    // the scroll bars follow right after this paint.
    if (m_lines && m_lines->followFile())
        QTimer::singleShot(0, this, &LinkView::linesChanged);
    pollWhileIndexing();
    QPainter painter(viewport());
    const int height = fontMetrics().height();
    const int left = 2 - horizontalScrollBar()->value();
    const qint64 first = firstShownLine();
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    const QPalette& colours = palette();
    QTextCharFormat selected;
    selected.setBackground(colours.brush(QPalette::Highlight));
    selected.setForeground(colours.brush(QPalette::HighlightedText));
    painter.setPen(colours.color(QPalette::Text));
    for (int row = 0; row <= shownLineCount() && first + row < lineCount(); ++row) {
        const qint64 index = first + row;
        const QString text = lineAt(index);
        const auto layout = layoutOf(text);
        const int top = row * height;
        // The selected part of this line, if any, on the highlight colour; a line the selection
        // runs past shows its end selected too.
        QList<QTextLayout::FormatRange> ranges;
        if (from != to && from.line <= index && index <= to.line) {
            const qsizetype start = index == from.line ? std::min(from.column, text.size()) : 0;
            const qsizetype end = index == to.line ? std::min(to.column, text.size()) : text.size();
            if (end > start)
                ranges.append({int(start), int(end - start), selected});
            if (index < to.line) {
                const qreal x = left + layout->lineAt(0).cursorToX(int(text.size()));
                painter.fillRect(QRectF(x, top, fontMetrics().averageCharWidth(), height),
                                 colours.brush(QPalette::Highlight));
            }
        }
        layout->draw(&painter, QPointF(left, top), ranges);
        if (hasFocus() && index == m_cursor.line)
            layout->drawCursor(&painter, QPointF(left, top), int(m_cursor.column));
    }
}

LinkView::Position LinkView::positionAt(const QPoint& point) const
{
    if (lineCount() == 0)
        return {};
    const qint64 line = std::clamp<qint64>(firstShownLine() + point.y() / fontMetrics().height(), 0,
                                           lineCount() - 1);
    const auto layout = layoutOf(lineAt(line));
    const qreal x = point.x() - 2 + horizontalScrollBar()->value();
    // The cluster edge nearest the point.
    return {line, layout->lineCount() ? layout->lineAt(0).xToCursor(x) : 0};
}

void LinkView::showPosition(const Position& position)
{
    const qint64 first = firstShownLine();
    const int page = shownLineCount();
    if (position.line < first)
        verticalScrollBar()->setValue(int(reachable(position.line)));
    else if (position.line >= first + page)
        verticalScrollBar()->setValue(int(reachable(position.line - page + 1)));
    const int x = qRound(xOf(position));
    QScrollBar* bar = horizontalScrollBar();
    if (x < bar->value())
        bar->setValue(x);
    else if (x > bar->value() + viewport()->width() - 8)
        bar->setValue(x - viewport()->width() + 8);
}

void LinkView::moveTo(Position to, bool extend)
{
    if (lineCount() == 0)
        return;
    to.line = std::clamp<qint64>(to.line, 0, lineCount() - 1);
    to.column = std::clamp<qsizetype>(to.column, 0, lineAt(to.line).size());
    m_cursor = to;
    if (!extend)
        m_anchor = to;
    showPosition(to);
    viewport()->update();
    notifyAccessible();
    if (QAccessible::isActive() && m_anchor != m_cursor) {
        const auto [start, end] = shownSelection();
        QAccessibleTextSelectionEvent selected(this, start, end);
        QAccessible::updateAccessibility(&selected);
    }
}

QString LinkView::selectedText(bool* cut) const
{
    // A copy is of one version of the file: when it changed while the lines were read, they are
    // read again from the file as it now is.
    QString text;
    for (int tries = 0; tries < 3; ++tries) {
        if (m_lines)
            m_lines->followFile();
        text = readSelection(cut);
        if (!m_lines || !m_lines->followFile())
            break;
    }
    return text;
}

QString LinkView::readSelection(bool* cut) const
{
    if (cut)
        *cut = false;
    const Position from = std::min(m_anchor, m_cursor);
    const Position to = std::max(m_anchor, m_cursor);
    if (from == to)
        return {};
    QString text;
    for (qint64 line = from.line; line <= to.line; ++line) {
        if (text.size() > kMaxCopyCharacters) {
            if (cut)
                *cut = true;
            break;
        }
        const QString whole = lineAt(line);
        const qsizetype start = line == from.line ? from.column : 0;
        const qsizetype end = line == to.line ? to.column : whole.size();
        text += whole.mid(start, end - start);
        if (line != to.line)
            text += u'\n';
    }
    return text;
}

void LinkView::copySelection()
{
    bool cut = false;
    const QString text = selectedText(&cut);
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    // A whole gigabyte log would take gigabytes twice over, here and in whatever it is pasted
    // into: the copy stops at a bound, and says so rather than leave the user to find it short.
    if (cut) {
        QMessageBox box(QMessageBox::Information, tr("Copy"),
                        tr("The selection is longer than %1 Mi characters; "
                           "its first %1 Mi characters were copied.")
                            .arg(kMaxCopyCharacters >> 20),
                        QMessageBox::Ok, this);
        giveAccessKeys(box.buttons());
        box.exec();
    }
}

void LinkView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        m_anchor = {};
        const qint64 last = std::max<qint64>(0, lineCount() - 1);
        m_cursor = {last, lineAt(last).size()};
        viewport()->update();
        return;
    }
    if (event == QKeySequence::Copy) {
        copySelection();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int page = shownLineCount();
    Position to = m_cursor;
    switch (event->key()) {
    case Qt::Key_Up:
        to.line -= 1;
        break;
    case Qt::Key_Down:
        to.line += 1;
        break;
    case Qt::Key_PageUp:
        to.line -= page;
        verticalScrollBar()->setValue(verticalScrollBar()->value() - page);
        break;
    case Qt::Key_PageDown:
        to.line += page;
        verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
        break;
    case Qt::Key_Home:
        to = {0, 0};
        break;
    case Qt::Key_End:
        to.line = std::max<qint64>(0, lineCount() - 1);
        to.column = lineAt(to.line).size();
        break;
    // By whole characters as the eye sees them: an emoji, a letter with its combining accent.
    case Qt::Key_Left:
        to.column = layoutOf(lineAt(to.line))->previousCursorPosition(int(to.column));
        break;
    case Qt::Key_Right:
        to.column = layoutOf(lineAt(to.line))->nextCursorPosition(int(to.column));
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    moveTo(to, extend);
}

void LinkView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    moveTo(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void LinkView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        moveTo(positionAt(event->position().toPoint()), true);
}

} // namespace zorbelt
