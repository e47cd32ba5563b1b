// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A browser on a program folder made elsewhere (a second window on a fixture's catalogue, a
// catalogue on a mounted drive), with fakes for everything outside the catalogue.

#include "browser/Browser.h"
#include "tests/support/Fakes.h"
#include "tests/support/RecordingView.h"

namespace zorbelt::test {

struct BrowserOn
{
    /// A program folder is its portable places.
    explicit BrowserOn(const Places& places)
        : browser(view, view, LinkServices{launcher, settings, clock, places, {}})
    {
    }

    const BrowserState& state() const { return browser.state(); }
    /// Follows a command's run to its end, as the window's timer does (the fake launcher ends
    /// every task after a few looks).
    void finishRun()
    {
        for (int looks = 0; state().running && looks < 1000; ++looks)
            browser.followRun();
    }
    /// What the value box shows, as one text with CR LF line ends, whether held or read from a
    /// file.
    QString shownValue() const { return LinkValue{state().xValueText, state().xValueLines}.toText(); }

    RecordingView view;
    FakeLauncher launcher;
    FakeSettings settings;
    FakeClock clock;
    Browser browser;
};

} // namespace zorbelt::test
