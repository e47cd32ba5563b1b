// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Frame.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zorbelt {

namespace {

// The caption's distance from the frame's left edge, and the gap left in the line around it.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionGap = 2;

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
    const QRect line = rect().adjusted(0, caption.height() / 2, 0, 0);
    qDrawShadeRect(&painter, line, palette(), true, 1);
    if (m_title.isEmpty())
        return;
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), m_title, QPalette::WindowText);
}

} // namespace zorbelt
