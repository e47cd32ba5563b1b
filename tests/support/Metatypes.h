// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/BrowserView.h"
#include "store/EntryKind.h"
#include "store/TextEncoding.h"

#include <QMetaType>

// The enums used as test data columns.
Q_DECLARE_METATYPE(zorbelt::EntryKind)
Q_DECLARE_METATYPE(zorbelt::TextEncoding)
Q_DECLARE_METATYPE(zorbelt::UnsavedAnswer)
Q_DECLARE_METATYPE(zorbelt::SaveWhereAnswer)
Q_DECLARE_METATYPE(zorbelt::NewCatalogue)
