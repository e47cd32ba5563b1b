#include "window/DirList.h"

#include "store/Listing.h"
#include "store/Paths.h"

#include <QStyle>

namespace zorbelt {

namespace {

constexpr int kPathRole = Qt::UserRole;

// A child of the file-system root ("/" or "C:\\") takes no second separator.
QString childOf(const QString& folder, const QString& name)
{
    return folder.endsWith(kSeparator) ? folder + name : joinPath(folder, name);
}

// "/a/b" gives "/", "/a", "/a/b": each step is the one before, the separator and a name.
QStringList chainOf(const QString& path)
{
    QStringList chain;
    const QStringList parts = path.split(kSeparator);
    QString built;
    for (int i = 0; i < parts.size(); ++i) {
        if (i == 0) {
            built = parts[0].isEmpty() ? kSeparator : parts[0]; // "/" or a drive such as "C:"
        } else if (parts[i].isEmpty()) {
            continue;
        } else {
            built = childOf(built, parts[i]);
        }
        chain.append(built);
    }
    return chain;
}

} // namespace

DirList::DirList(QWidget* parent) : QListWidget(parent)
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

void DirList::setPath(const QString& path)
{
    m_path = path;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList chain = chainOf(path);
    int depth = 0;
    for (const QString& step : chain) {
        const QString name = depth == 0 ? step : step.mid(step.lastIndexOf(kSeparator) + 1);
        auto* item = new QListWidgetItem(open, QString(depth, u' ') + name, this);
        item->setData(kPathRole, step);
        item->setToolTip(step);
        ++depth;
    }
    if (QListWidgetItem* current = item(count() - 1))
        setCurrentItem(current);
    const QStringList folders = listBranches(path);
    for (const QString& folder : folders) {
        auto* item = new QListWidgetItem(closed, QString(depth, u' ') + folder, this);
        item->setData(kPathRole, childOf(path, folder));
        item->setToolTip(childOf(path, folder));
    }
}

} // namespace zorbelt
