// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace zorbelt {

class LinkView;

/// @brief The link view as assistive tools read it: a read-only text, as Qt's own read-only
/// text box is, with a caret, a selection and events when either or the text changes.
///
/// The text is the lines on screen, joined with line ends: a gigabyte file cannot be handed over
/// whole, and a screen reader reads where the caret is, which the view keeps on screen.
class LinkViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit LinkViewAccessible(LinkView* view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    LinkView* view() const;
};

} // namespace zorbelt
