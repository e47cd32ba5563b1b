// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QListView>
#include <QPersistentModelIndex>

namespace zorbelt {

/// @brief The entry list. It reports an entry as chosen only when the user chose it: a click, or
/// a key that moves within the list. Qt also moves the current row on its own (to the first
/// row when the list gets the focus, to nothing when it is re-read); those moves choose nothing,
/// since the name box, which every command acts on, must not change behind the user's back.
/// Return, Enter and Space choose the current row and open it, as a double click does.
class EntryList : public QListView
{
    Q_OBJECT

public:
    explicit EntryList(QWidget* parent = nullptr);

    /// Shows the names of folder's entries; each name's tooltip is its full path.
    void showEntries(const QString& folder, const QStringList& names);
    /// Makes the named entry the current row, as shown after Find; chooses nothing.
    void showCurrent(const QString& name);

signals:
    void entryChosen(const QString& name);
    /// Return, Enter or Space on an entry, like a double click.
    void openRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseIfMoved(const QPersistentModelIndex& before);

    class Names;
    Names* m_names;
    QElapsedTimer m_typed; ///< since the last character typed into the list's search
};

} // namespace zorbelt
