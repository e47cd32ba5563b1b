// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A browser over a temporary catalogue, with fakes for everything outside it.

#include "browser/Browser.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingView.h"

#include <memory>

namespace zorbelt::test {

struct BrowserFixture
{
    explicit BrowserFixture(const QString& subfolder = QStringLiteral("prog"), bool withRoot = true)
        : catalogue(subfolder, withRoot),
          browser(view, LinkServices{launcher, settings, clock, catalogue.program(), {}})
    {
    }

    const BrowserState& state() const { return browser.state(); }
    /// What the value box shows, as one text with CR LF line ends, whether held or read from a
    /// file.
    QString shownValue() const { return LinkValue{state().xValueText, state().xValueLines}.toText(); }

    Catalogue catalogue;
    RecordingView view;
    FakeLauncher launcher;
    FakeSettings settings;
    FakeClock clock;
    Browser browser;
};

} // namespace zorbelt::test
