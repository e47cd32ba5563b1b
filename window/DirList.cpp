// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/DirList.h"

#include "store/Paths.h"

#include <QPixmap>

// Drawn here rather than asked of the style: the style reads its folders from image files,
// which starts the image plugins on the way to the first window.
#include "window/icons/folder-closed-16.xpm"
#include "window/icons/folder-open-16.xpm"

namespace zorbelt {

namespace {

constexpr int kPathRole = Qt::UserRole;

} // namespace

DirList::DirList(QWidget* parent)
    : QListWidget(parent), m_openIcon(QPixmap(folder_open_16)),
      m_closedIcon(QPixmap(folder_closed_16))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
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

void DirList::setPath(const QString& path, const QStringList& branches)
{
    m_path = path;
    clear();
    const QStringList chain = pathChain(path);
    int depth = 0;
    for (const QString& step : chain) {
        const QString name = depth == 0 ? step : lastComponent(step);
        auto* item = new QListWidgetItem(m_openIcon, QString(depth, u' ') + name, this);
        item->setData(kPathRole, step);
        item->setToolTip(step);
        ++depth;
    }
    if (QListWidgetItem* current = item(count() - 1))
        setCurrentItem(current);
    for (const QString& folder : branches) {
        const QString child = childPath(path, folder);
        auto* item = new QListWidgetItem(m_closedIcon, QString(depth, u' ') + folder, this);
        item->setData(kPathRole, child);
        item->setToolTip(child);
    }
}

} // namespace zorbelt
