// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zorbelt {

namespace {

// The caption's distance from the frame's left edge, and the gap left in the line around it.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

} // namespace

QRect Frame::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return QRect(kCaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // The line runs through the middle of the caption's height, as a frame's top edge does.
    const QRect line = rect().adjusted(0, caption.height() / 2, 0, 0);
    qDrawShadeRect(&painter, line, palette(), true, 1);
    if (title().isEmpty())
        return;
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace zorbelt
