// SPDX-License-Identifier: GPL-3.0-or-later
// What both hosts' trash say alike; each host's half lies in a file of its own.
#include "store/TrashText.h"

#include "store/Texts.h"

#include <QFileInfo>

namespace zorbelt {

QString goneFromTrashText(const TrashedFile& trashed)
{
    return StoreText::tr("%1 is no longer in the trash: it was emptied, or the file was restored "
                         "or deleted there.")
        .arg(QFileInfo(trashed.original).fileName());
}

} // namespace zorbelt
