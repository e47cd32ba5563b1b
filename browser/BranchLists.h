// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserState.h"
#include "browser/BrowserView.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zorbelt {

/// @brief Moving and listing: the window's two lists, the branches of the folder shown and the
/// entries of the kind chosen, as they are on disk.
///
/// A branch moved to is read once for both lists: its entries of the pattern shown then are kept
/// for the entry list that follows in the same move, so a large folder is not read twice.
class BranchLists
{
public:
    BranchLists(BrowserState& state, BrowserView& view) : m_state(state), m_view(view) {}

    /// Shows the branch at path and its folders; false when it is shown already. What was read
    /// for its entries serves the next rereadFileList, until forgetReading().
    bool moveTo(const QString& path);
    /// What moveTo read belongs to that move only: a later list reads the folder again.
    void forgetReading() { m_read.reset(); }

    void setFileFolder(const QString& folder);
    void setFilePattern(const QString& pattern);
    void rereadFileList();
    void rereadBranches();
    /// Both lists read again after others wrote the folder; only a list that changed is shown.
    void followDisk();

private:
    struct Reading
    {
        QString folder;
        QString pattern;
        QStringList names;
    };

    BrowserState& m_state;
    BrowserView& m_view;
    std::optional<Reading> m_read;
};

} // namespace zorbelt
