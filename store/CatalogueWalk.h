// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/EntryKind.h"

#include <QList>
#include <QString>

#include <optional>

namespace zorbelt {

/// @brief One entry somewhere in the catalogue: its branch folder, its file name and its kind.
struct CatalogueEntry
{
    QString branch;
    QString name;
    EntryKind kind = EntryKind::ValueNode;

    QString path() const;
};

/// The kind whose suffix ends name ("a.Link.File" is a file link), or none.
std::optional<EntryKind> kindOfName(const QString& name);

/// Every entry of every kind in root and all the branches below it, as the entry list would show
/// them (hidden names left out), a branch's entries before its sub-branches'. A folder reached
/// twice (through a link) is read once. Reads only. Run on a thread of its own, it stops early,
/// with what it has, once that thread is asked to (`QThread::requestInterruption`).
QList<CatalogueEntry> walkCatalogue(const QString& root);

} // namespace zorbelt
