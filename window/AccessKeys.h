// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;

namespace zorbelt {

/// Gives every button without an access key one: the first letter or digit of its caption that
/// no other button's key takes. A question is then answered with Alt and a letter, whatever its
/// buttons say (Qt's own Save, Discard and Cancel have none, in any language).
void giveAccessKeys(const QList<QAbstractButton*>& buttons);

} // namespace zorbelt
