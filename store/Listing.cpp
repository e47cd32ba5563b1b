// SPDX-License-Identifier: GPL-3.0-or-later
// The listings both hosts give alike, sorted as the file manager shows them; each host's walk of
// a folder lies in a file of its own.
#include "store/Listing.h"

#include "store/ListingHost.h"
#include "store/NameOrder.h"

namespace zorbelt {

QStringList listEntries(const QString& folder, const QString& pattern)
{
    QStringList names = readHostFolder(folder, &pattern, nullptr);
    sortNames(names);
    return names;
}

QStringList listBranches(const QString& folder)
{
    QStringList names;
    readHostFolder(folder, nullptr, &names);
    sortNames(names);
    return names;
}

FolderListing listFolder(const QString& folder, const QString& pattern)
{
    FolderListing listing;
    listing.entries = readHostFolder(folder, &pattern, &listing.branches);
    sortNames(listing.entries);
    sortNames(listing.branches);
    return listing;
}

} // namespace zorbelt
