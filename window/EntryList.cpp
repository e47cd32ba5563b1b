// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EntryList.h"

#include "store/ConflictCopy.h"
#include "store/Paths.h"

#include <QScrollBar>

#include <QKeyEvent>
#include <QStringListModel>

namespace zorbelt {

class EntryList::Names : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    QString folder;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ToolTipRole) {
            const QString name = QStringListModel::data(index, Qt::DisplayRole).toString();
            const QString original = conflictOriginal(name);
            if (original.isEmpty())
                return joinPath(folder, name);
            return QStringLiteral("%1\nA sync tool's conflict copy of %2")
                .arg(joinPath(folder, name), original);
        }
        return QStringListModel::data(index, role);
    }
};

EntryList::EntryList(QWidget* parent) : QListView(parent), m_names(new Names(this))
{
    setModel(m_names);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit entryChosen(index.data().toString()); });
}

void EntryList::showEntries(const QString& folder, const QStringList& names)
{
    // The same folder read again (it changed on disk): the current row and the scroll position
    // stay where the user left them, as far as the names still stand.
    const bool again = folder == m_names->folder;
    const QString current = again ? currentIndex().data().toString() : QString();
    const int scrolled = verticalScrollBar()->value();
    m_names->folder = folder;
    if (again && names == m_names->stringList())
        return;
    m_names->setStringList(names);
    if (!again)
        return;
    verticalScrollBar()->setValue(scrolled);
    const int row = int(names.indexOf(current));
    if (row >= 0)
        selectionModel()->setCurrentIndex(m_names->index(row), QItemSelectionModel::ClearAndSelect);
}

void EntryList::showCurrent(const QString& name)
{
    const int row = int(m_names->stringList().indexOf(name));
    if (row >= 0)
        setCurrentIndex(m_names->index(row));
}

void EntryList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (currentIndex().isValid())
            emit openRequested();
        return;
    }
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    const bool chose = after != before || event->key() == Qt::Key_Space;
    if (after.isValid() && chose)
        emit entryChosen(after.data().toString());
}

} // namespace zorbelt
