#include "EntryList.h"

#include <QKeyEvent>

namespace zorbelt {

EntryList::EntryList(QWidget* parent) : QListView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { emit entryChosen(index.data().toString()); });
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
