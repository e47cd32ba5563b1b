// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>

namespace zorbelt {

namespace {

// The caption's distance from the frame's left edge, and the gap left in the line around it.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

// An etched line around r: dark above and to the left with light inside it, the other way round
// below and to the right. Drawn as one-pixel fills, which are plain memory fills; a painter's
// lines and rectangles of this length go through its stroker.
void drawEtchedRect(QPainter& painter, const QRect& r, const QPalette& palette)
{
    const QColor dark = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    painter.fillRect(x, y, w - 1, 1, dark);
    painter.fillRect(x, y, 1, h - 1, dark);
    painter.fillRect(x, y + h - 2, w - 1, 1, dark);
    painter.fillRect(x + w - 2, y, 1, h - 1, dark);
    painter.fillRect(x + 1, y + 1, w - 3, 1, light);
    painter.fillRect(x + 1, y + 1, 1, h - 3, light);
    painter.fillRect(x, y + h - 1, w, 1, light);
    painter.fillRect(x + w - 1, y, 1, h, light);
}

QAccessibleInterface* accessibleFrame(const QString&, QObject* object)
{
    if (auto* frame = qobject_cast<Frame*>(object))
        return new QAccessibleWidget(frame, QAccessible::Grouping, frame->title());
    return nullptr;
}

} // namespace

Frame::Frame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFrame);
        return true;
    }();
    Q_UNUSED(installed);
}

QRect Frame::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return QRect(kCaptionLeft, 0, metrics.horizontalAdvance(m_title), metrics.height());
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // The line runs through the middle of the caption's height, as a frame's top edge does.
    drawEtchedRect(painter, rect().adjusted(0, caption.height() / 2, 0, 0), palette());
    if (m_title.isEmpty())
        return;
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), m_title, QPalette::WindowText);
}

} // namespace zorbelt
