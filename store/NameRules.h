// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/Failure.h"

#include <QString>

namespace zorbelt {

/// The commands act inside the current branch only: a typed name that is a path of its own
/// (holding a separator, or "." or "..") would create, write or delete somewhere else. Throws
/// Failure saying so.
void refuseNameOutsideBranch(const QString& name);

/// A hidden name (isHiddenName), which no list would ever show: Add refuses it rather than
/// report success for something the user cannot see. Throws Failure.
void refuseHiddenName(const QString& name);

/// A catalogue travels (a USB stick, another machine), where file names follow the stricter
/// rules of FAT, exFAT and Windows: a new name is held to them (no \ : * ? " < > |, no control
/// character, no last dot or blank, no device name such as CON, at most 255 bytes). Throws
/// Failure saying which rule it breaks.
void refuseNonPortableName(const QString& name);

/// A folder that refuses to go because of files no list shows (a file manager's ".DS_Store", a
/// leftover of another program) looks empty to the user: gives the failure's description with
/// those files named, when that is why (FolderNotEmpty), else the description unchanged.
QString withLeftovers(const Failure& failure, const QString& folder);

} // namespace zorbelt
