// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// Makes the one folder path; fails if it exists or its parent does not.
void createBranch(const QString& path);

/// Removes the one folder path; fails if it is not empty, missing, or not a folder.
void removeBranch(const QString& path);

} // namespace zorbelt
