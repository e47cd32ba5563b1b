// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EntryList.h"

#include "store/Paths.h"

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
        if (role == Qt::ToolTipRole)
            return joinPath(folder, QStringListModel::data(index, Qt::DisplayRole).toString());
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
    m_names->folder = folder;
    m_names->setStringList(names);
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
