// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "links/LinkServices.h"
#include "links/TextLines.h"
#include "store/EntryKind.h"

#include <QString>

namespace zorbelt {

/// @brief What a refresh reads from the browser.
struct LinkRequest
{
    EntryKind kind = EntryKind::ValueNode;
    QString target;
    bool lvap = false;
};

/// Resolves the target by the rules of the selected kind into value: a file link loads the file, a
/// DOS link runs its command line and loads what it wrote, a port link runs the port-check tool and
/// loads its report, a registry link looks up one setting. An empty target changes nothing.
/// Never reports a failure: a refresh that fails leaves value as far as it got.
void resolveLink(const LinkRequest& request, LinkValue& value, LinkServices& services);

} // namespace zorbelt
