// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/EntryKind.h"
#include "store/TextEncoding.h"

#include <QMetaType>

// The store's enums as test data columns.
Q_DECLARE_METATYPE(zorbelt::EntryKind)
Q_DECLARE_METATYPE(zorbelt::TextEncoding)
