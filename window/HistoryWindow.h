// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/ConflictMerge.h"
#include "store/EntryHistory.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace zorbelt {

class Browser;

/// @brief The History window (Ctrl+H): the versions kept of the entry the main window holds,
/// newest first, each beside the entry as it is now with the differences marked, and Restore;
/// or, where that entry is a sync tool's conflict copy, the merge of it into its entry for
/// review, and Save merged. It writes through the browser's undoable commands only.
class HistoryWindow : public QDialog
{
    Q_OBJECT

public:
    /// Runs one browser operation for the main window, as its own commands run.
    using Run = std::function<void(const std::function<void()>& operation, bool mayWait)>;

    HistoryWindow(Browser& browser, Run run, QWidget* parent);

    /// Shows what the main window's entry offers now, and the window with it.
    void open();
    /// Reads the entry's versions or its merge again (after a command of the main window).
    void reload();

private:
    void build();
    void showVersions();
    void showChosen();
    void restore();
    void showMerge();
    /// Writes the merge's items (or one side's, for a link) as the entry.
    void saveMerge(const QStringList& items);

    Browser& m_browser;
    Run m_run;
    QLabel* m_heading = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTreeWidget* m_versions = nullptr;
    QPlainTextEdit* m_then = nullptr;
    QPlainTextEdit* m_now = nullptr;
    QPushButton* m_restore = nullptr;
    QLabel* m_mergeNote = nullptr;
    QTreeWidget* m_merged = nullptr;
    QPushButton* m_saveMerged = nullptr;
    QPushButton* m_keepOurs = nullptr;
    QPushButton* m_keepTheirs = nullptr;

    QList<EntryVersion> m_list;
    QList<QStringList> m_items; ///< each version's items, as m_list
    QStringList m_current;      ///< the entry's items now
    std::optional<ConflictMerge> m_merge;
};

} // namespace zorbelt
