// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/CatalogueSearch.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QThread;

#include <QTreeView>

namespace zorbelt {

class FindResults;

/// @brief Find's results: the keys move to every row, disabled ones too.
class ResultView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// @brief Finds any entry of the catalogue while the user types: by name, and with "Search
/// values too" by value or target. The catalogue is read on a thread of its own and searched a
/// slice at a time, so no key waits on the disk; nothing here writes a file or touches the
/// browser. Choosing a result hands it to the main window.
class FindWindow : public QDialog
{
    Q_OBJECT

public:
    FindWindow(const QString& root, QWidget* parent);
    ~FindWindow() override;

    /// Says whether the main window offers a kind, so results of other kinds show greyed.
    void setKindEnabled(std::function<bool(EntryKind)> enabled);
    /// Reads the catalogue anew (it may have changed since the last Find) and shows the window
    /// with its search field ready.
    void open();
    /// Whether reading and searching are done for what is typed now.
    bool idle() const;

signals:
    void chosen(const zorbelt::CatalogueEntry& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reindex();
    /// Runs work on a thread of its own in place of the one running now, which is asked to stop
    /// and waited for. Work checks its thread's interruption request and hands what it made back
    /// with `deliver`.
    void startWorker(std::function<void()> work);
    void stopWorker();
    void loadLines();
    void takeEntries(int generation, QList<CatalogueEntry> entries);
    void takeLines(int generation, qsizetype first, QList<QStringList> lines);
    void restartSearch();
    void searchSlice();
    void choose(int row);
    /// Shows and names the number of results.
    void showCount();

    QString m_root;
    CatalogueSearch m_search;
    FindResults* m_results = nullptr;
    QLineEdit* m_text = nullptr;
    QCheckBox* m_values = nullptr;
    ResultView* m_view = nullptr;
    QLabel* m_count = nullptr;
    QTimer m_stepper;

    QThread* m_worker = nullptr;
    int m_generation = 0;
    bool m_indexed = false;
    bool m_linesRequested = false;
};

} // namespace zorbelt
