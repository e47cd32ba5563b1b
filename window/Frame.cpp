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

// A named group, as assistive tools see Qt's group box: it labels the controls in it, and only
// the controls shown are in it (a box hidden behind another is no part of what can be read).
class AccessibleGroup : public QAccessibleWidget
{
public:
    AccessibleGroup(QWidget* widget, const QString& name)
        : QAccessibleWidget(widget, QAccessible::Grouping, QString(name).remove(u'&'))
    {
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = shownChildren();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            for (QWidget* shown : shownChildren()) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(shown))
                    relations.append({iface, QAccessible::Label});
            }
        }
        return relations;
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden())
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* accessibleGroup(const QString&, QObject* object)
{
    if (auto* frame = qobject_cast<Frame*>(object))
        return new AccessibleGroup(frame, frame->title());
    if (auto* group = qobject_cast<OptionGroup*>(object))
        return new AccessibleGroup(group, group->accessibleName());
    return nullptr;
}

void installAccessibleGroups()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleGroup);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

Frame::Frame(const QString& title, QWidget* parent) : QWidget(parent), m_title(title)
{
    installAccessibleGroups();
}

QRect Frame::captionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    const QSize text = metrics.size(Qt::TextShowMnemonic, m_title);
    return QRect(kCaptionLeft, 0, text.width(), metrics.height());
}

OptionGroup::OptionGroup(const QString& name, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(name);
    installAccessibleGroups();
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
    style()->drawItemText(&painter, caption,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), m_title, QPalette::WindowText);
}

} // namespace zorbelt
