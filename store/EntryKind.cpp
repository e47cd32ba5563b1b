// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryKind.h"

#include "store/Texts.h"

namespace zorbelt {

QString kindCaption(EntryKind kind)
{
    return StoreText::tr(kindInfo(kind).caption);
}

QString kindPattern(EntryKind kind)
{
    return QString::fromLatin1(kindInfo(kind).pattern);
}

QString kindSuffix(EntryKind kind)
{
    return kindPattern(kind).mid(1);
}

bool isLinkKind(EntryKind kind)
{
    return kindSuffix(kind).startsWith(QLatin1String(".Link."));
}

} // namespace zorbelt
