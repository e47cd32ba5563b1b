// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FindResults.h"

#include "store/Locations.h"

namespace zorbelt {

namespace {

QString disabledReason(EntryKind kind)
{
    if (kind == EntryKind::PortLink)
        return FindResults::tr("Port link entries open only when the port-check tool Kelvorn.exe "
                               "lies beside the program.");
    return FindResults::tr("The window offers %1 entries disabled, so they are not opened.")
        .arg(kindCaption(kind));
}

} // namespace

FindResults::FindResults(const CatalogueSearch& search, QString root, QObject* parent)
    : QAbstractTableModel(parent), m_search(search), m_root(std::move(root))
{
}

void FindResults::restart(const std::function<void()>& startSearch)
{
    // The hits change inside the reset, where no view asks for a row.
    beginResetModel();
    startSearch();
    m_rows = int(m_search.hits().size());
    endResetModel();
}

void FindResults::grow()
{
    const int rows = int(m_search.hits().size());
    if (rows == m_rows)
        return;
    beginInsertRows({}, m_rows, rows - 1);
    m_rows = rows;
    endInsertRows();
}

const CatalogueEntry& FindResults::entryAt(int row) const
{
    return m_search.entries()[m_search.hits()[row].entry];
}

bool FindResults::isChoosable(int row) const
{
    return row >= 0 && row < m_rows && (!kindEnabled || kindEnabled(entryAt(row).kind));
}

int FindResults::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int FindResults::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindResults::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const CatalogueEntry& entry = entryAt(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case NameColumn:
            return entry.name;
        case BranchColumn:
            return branchBelowRoot(entry.branch, m_root);
        case KindColumn:
            return kindCaption(entry.kind);
        case LineColumn:
            return m_search.hits()[index.row()].line;
        }
    } else if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        // What is shown, and heard beside the name: where it is, or why it does not open.
        return isChoosable(index.row()) ? entry.path() : disabledReason(entry.kind);
    } else if (role == Qt::AccessibleTextRole && index.column() == NameColumn &&
               !isChoosable(index.row())) {
        // Said, since assistive tools are not told a row's disabled state.
        return entry.name + FindResults::tr(", unavailable");
    }
    return {};
}

QVariant FindResults::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kTitles[] = {QT_TR_NOOP("Name"), QT_TR_NOOP("Branch"),
                                          QT_TR_NOOP("Kind"), QT_TR_NOOP("Matching line")};
    return tr(kTitles[section]);
}

Qt::ItemFlags FindResults::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the table itself takes nothing
    // A result of a kind the window does not offer is disabled, yet the keys reach it (the
    // view's own moves), so it can be heard with its reason.
    if (!isChoosable(index.row()))
        return Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace zorbelt
