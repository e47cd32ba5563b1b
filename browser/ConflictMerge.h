// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/EntryKind.h"
#include "store/FileStamp.h"
#include "store/ItemMerge.h"
#include "store/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorbelt {

/// @brief A sync tool's conflict copy and the entry it stands beside, as read for a merge: what
/// both hold, and the merge of a value entry's items for the user to review.
struct ConflictMerge
{
    QString entry; ///< the entry the copy stands for
    QString copy;  ///< the conflict copy
    EntryKind kind = EntryKind::ValueNode;
    FileStamp entrySeen; ///< the entry as read: the save asks when another writer changed it
    QByteArray entryBytes;
    TextEncoding encoding = kHostEncoding; ///< the entry's, which the merged entry keeps
    FileStamp copySeen;
    QStringList ours;   ///< the entry's items
    QStringList theirs; ///< the copy's items
    /// Against the content both started from (found in the history), else two ways.
    bool threeWay = false;
    /// A value entry's items merged; a link's one target offers a choice instead.
    QList<MergedItem> merged;
};

} // namespace zorbelt
