// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/CatalogueSearch.h"

#include <QAbstractTableModel>

#include <functional>

namespace zorbelt {

/// @brief The Find window's results as a table (name, branch, kind, matching line) over the hits
/// of a CatalogueSearch. An entry of a kind the main window offers disabled is shown greyed,
/// with the reason as its tooltip, and cannot be chosen.
class FindResults : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        BranchColumn,
        KindColumn,
        LineColumn,
        ColumnCount
    };

    FindResults(const CatalogueSearch& search, QString root, QObject* parent = nullptr);

    /// Says whether the main window offers a kind; asked when a row is shown.
    std::function<bool(EntryKind)> kindEnabled;

    /// Starts the search anew with startSearch: every row goes.
    void restart(const std::function<void()>& startSearch);
    /// The search found more: the new hits become rows.
    void grow();
    const CatalogueEntry& entryAt(int row) const;
    bool isChoosable(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const CatalogueSearch& m_search;
    QString m_root;
    int m_rows = 0;
};

} // namespace zorbelt
