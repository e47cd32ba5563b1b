// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// The folder the executable lies in, exactly as the platform reports it (not the working folder).
QString programDirectory();

/// programDirectory followed by the separator and "Database": the top branch.
QString databaseRoot(const QString& programDirectory);

/// A branch as the user names it, from the root's own name down ("Database/Fruit/Red"); the root,
/// or a path not below it, is the root's name alone.
QString branchBelowRoot(const QString& branch, const QString& root);

/// Where path is in the catalogue under root, for the user: its branches from the root down and
/// its name, joined by "/" ("Contacts/Anna.Node"); the root is its own name; a path elsewhere
/// stays as it is.
QString placeOf(const QString& path, const QString& root);

} // namespace zorbelt
