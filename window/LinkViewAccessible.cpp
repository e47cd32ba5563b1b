// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LinkViewAccessible.h"

#include "window/LinkView.h"

namespace zorbelt {

LinkViewAccessible::LinkViewAccessible(LinkView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

LinkView* LinkViewAccessible::view() const
{
    return static_cast<LinkView*>(widget());
}

void* LinkViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LinkViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void LinkViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    const auto [start, end] = view()->shownSelection();
    *startOffset = start;
    *endOffset = end;
}

int LinkViewAccessible::selectionCount() const
{
    const auto [start, end] = view()->shownSelection();
    return start != end ? 1 : 0;
}

void LinkViewAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LinkViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        view()->selectShown(cursorPosition(), cursorPosition());
}

void LinkViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        view()->selectShown(startOffset, endOffset);
}

int LinkViewAccessible::cursorPosition() const
{
    return view()->shownCursor();
}

void LinkViewAccessible::setCursorPosition(int position)
{
    view()->selectShown(position, position);
}

QString LinkViewAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = view()->shownText();
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int LinkViewAccessible::characterCount() const
{
    return int(view()->shownText().size());
}

QRect LinkViewAccessible::characterRect(int offset) const
{
    const QRect local = view()->shownCharacterRect(offset);
    if (local.isNull())
        return {};
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int LinkViewAccessible::offsetAtPoint(const QPoint& point) const
{
    return view()->shownOffsetAt(view()->viewport()->mapFromGlobal(point));
}

void LinkViewAccessible::scrollToSubstring(int startIndex, int)
{
    view()->selectShown(startIndex, startIndex);
}

QString LinkViewAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

} // namespace zorbelt
