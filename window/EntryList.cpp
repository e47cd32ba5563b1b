// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EntryList.h"

#include "store/ConflictCopy.h"
#include "store/Paths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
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
            return EntryList::tr("%1\nA sync tool's conflict copy of %2")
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
    const int row = name.isEmpty() ? -1 : int(m_names->stringList().indexOf(name));
    if (row >= 0) {
        if (currentIndex().row() != row)
            setCurrentIndex(m_names->index(row));
        return;
    }
    // A name no row holds: nothing is highlighted, as nothing listed is chosen.
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void EntryList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A blank typed within a name being typed ("Day 2") is part of the name sought, not a
    // request to open: the list's search takes it, as it takes the letters.
    const bool typing =
        m_typed.isValid() && m_typed.elapsed() < QApplication::keyboardInputInterval();
    const QPersistentModelIndex before = currentIndex();
    if (key == Qt::Key_Space && typing && event->modifiers() == Qt::NoModifier) {
        keyboardSearch(event->text());
        m_typed.start();
        chooseIfMoved(before);
        return;
    }
    m_typed.invalidate();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // The current row is chosen and opened, as a double click on it would; a list that has
        // the focus but no current row yet starts at its first.
        QModelIndex current = currentIndex();
        if (!current.isValid() && model()->rowCount() > 0) {
            current = model()->index(0, 0);
            setCurrentIndex(current);
        }
        if (current.isValid()) {
            emit entryChosen(current.data().toString());
            emit openRequested();
        }
        return;
    }
    QListView::keyPressEvent(event);
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        m_typed.start();
    // Any key that moves chooses the row it lands on, even where it cannot move (Down in a list
    // of one): the user asked for that row.
    static const QList<int> kMoves = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                      Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    if (kMoves.contains(key) && currentIndex().isValid())
        emit entryChosen(currentIndex().data().toString());
    else
        chooseIfMoved(before);
}

void EntryList::chooseIfMoved(const QPersistentModelIndex& before)
{
    // Type-ahead and every other key that moves the highlight choose what it lands on: the
    // highlighted entry and the name box, which the commands act on, never disagree.
    if (currentIndex().isValid() && currentIndex() != before)
        emit entryChosen(currentIndex().data().toString());
}

} // namespace zorbelt
