// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A browser over a temporary catalogue of its own, with fakes for everything outside it.

#include "tests/support/BrowserOn.h"
#include "tests/support/Catalogue.h"

namespace zorbelt::test {

// The catalogue is made before the browser that starts on it: a base made first.
struct OwnCatalogue
{
    OwnCatalogue(const QString& subfolder, bool withRoot) : catalogue(subfolder, withRoot) {}
    Catalogue catalogue;
};

struct BrowserFixture : OwnCatalogue, BrowserOn
{
    explicit BrowserFixture(const QString& subfolder = QStringLiteral("prog"), bool withRoot = true)
        : OwnCatalogue(subfolder, withRoot), BrowserOn(catalogue.program())
    {
    }
};

} // namespace zorbelt::test
