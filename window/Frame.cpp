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
    // An etched line (a sunken one-pixel shade), through the middle of the caption's height as a
    // frame's top edge runs.
    qDrawShadeRect(&painter, rect().adjusted(0, caption.height() / 2, 0, 0), palette(), true, 1, 0);
    if (m_title.isEmpty())
        return;
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), m_title, QPalette::WindowText);
}

} // namespace zorbelt
