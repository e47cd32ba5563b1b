// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DirList.h"

#include "store/Paths.h"

#include <QIconEngine>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zorbelt {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;

// A folder drawn as shapes, so it is sharp at every device pixel ratio (1.5, 2, ...), where a
// 16-pixel picture would be stretched and blurred. Drawn by the program, it needs no image file
// on the way to the first window.
class FolderIcon : public QIconEngine
{
public:
    explicit FolderIcon(bool open) : m_open(open) {}
    QIconEngine* clone() const override { return new FolderIcon(m_open); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const QColor outline(0x80, 0x50, 0x00);
        const QColor fill(0xF0, 0xC0, 0x40);
        const QColor light(0xF8, 0xE0, 0x90);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        painter->setPen(QPen(outline, 1.0));
        painter->setBrush(fill);
        painter->drawPolygon(
            QPolygonF{{1.5, 13.5}, {1.5, 3.5}, {6.5, 3.5}, {7.5, 5.0}, {14.5, 5.0}, {14.5, 13.5}});
        if (m_open) {
            painter->setBrush(light);
            painter->drawPolygon(QPolygonF{{1.5, 13.5}, {4.0, 7.5}, {15.5, 7.5}, {13.0, 13.5}});
        } else {
            painter->setPen(QPen(light, 1.0));
            painter->drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
        }
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

private:
    bool m_open;
};

// Depth is drawn, not spelt: a row's text is the folder's name alone, indented by a blank's
// width a level, as the list always looked.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        indented.rect.adjust(indent(option, index), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        return index.data(kDepthRole).toInt() * option.fontMetrics.horizontalAdvance(u' ');
    }
};

} // namespace

DirList::DirList(QWidget* parent)
    : QListWidget(parent), m_openIcon(new FolderIcon(true)), m_closedIcon(new FolderIcon(false))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString target = itemPath(item);
        if (!target.isEmpty() && target != m_path)
            emit pathOpened(target);
    });
}

QString DirList::itemPath(const QListWidgetItem* item)
{
    return item ? item->data(kPathRole).toString() : QString();
}

int DirList::itemDepth(const QListWidgetItem* item)
{
    return item ? item->data(kDepthRole).toInt() : 0;
}

void DirList::setPath(const QString& path, const QStringList& branches)
{
    m_path = path;
    clear();
    // Each row tells assistive tools its level in the tree and its full path.
    auto add = [this](const QIcon& icon, const QString& name, const QString& full, int depth) {
        auto* item = new QListWidgetItem(icon, name, this);
        item->setData(kPathRole, full);
        item->setData(kDepthRole, depth);
        item->setToolTip(full);
        item->setData(Qt::AccessibleDescriptionRole,
                      DirList::tr("Level %1, %2").arg(depth + 1).arg(full));
        return item;
    };
    const QStringList chain = pathChain(path);
    int depth = 0;
    for (const QString& step : chain) {
        add(m_openIcon, depth == 0 ? step : lastComponent(step), step, depth);
        ++depth;
    }
    if (QListWidgetItem* current = item(count() - 1))
        setCurrentItem(current);
    for (const QString& folder : branches)
        add(m_closedIcon, folder, childPath(path, folder), depth);
}

} // namespace zorbelt
