// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/RegistryTarget.h"

#include "links/Texts.h"
#include "store/Failure.h"

namespace zorbelt {

QString delimitedPart(const QString& target, QChar open, QChar close)
{
    const qsizetype p = target.indexOf(open) + 1;
    const qsizetype q = target.indexOf(close) + 1;
    const qsizetype length = q - p - 1;
    if (length < 0) {
        throw Failure(LinksText::tr("The target has no part between \"%1\" and \"%2\".")
                          .arg(open)
                          .arg(close));
    }
    // p + 1 is 1-based; p itself is the 0-based start.
    return p >= target.size() ? QString() : target.mid(p, length);
}

RegistryTarget splitRegistryTarget(const QString& target)
{
    RegistryTarget parts;
    parts.key = delimitedPart(target, u'(', u')');
    parts.section = delimitedPart(target, u'[', u']');
    parts.application = delimitedPart(target, u'{', u'}');
    return parts;
}

} // namespace zorbelt
