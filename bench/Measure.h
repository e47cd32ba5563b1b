// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/PeakMemory.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace bench {

/// Runs fn `runs` times and returns the median wall time in milliseconds.
double medianMs(int runs, const std::function<void()>& fn);
double median(QList<double> values);
/// Times ours and its floor in turns, `runs` times each, so that a busy spell of the host falls
/// on both alike; returns both medians in milliseconds.
std::pair<double, double> medianPairMs(int runs, const std::function<void()>& ours,
                                       const std::function<void()>& floor);

using zorbelt::test::peakRssKb;
/// CPU time (user + system) this process has used so far, in milliseconds.
double cpuMs();

/// What the command line asked for: measures whose names start with one of prefixes (all, when
/// there is none).
void askFor(const QStringList& prefixes);
/// Whether a group of measures runs: one whose name starts with what was asked, or whose
/// measures' names may (what was asked starts with the group's name: "wait_2s" asks "wait").
bool groupAsked(const QString& group);

/// One result line: name, our median, the floor's median, their ratio and the target.
void report(const QString& name, double ours, double floor, double target,
            const QString& unit = "ms");
/// A line for a measure whose target is a time of its own, printed beside its floor.
void reportAgainst(const QString& name, double ours, double floor, double target,
                   const QString& unit);
/// A line that shows a ratio without a target: context for a measure that has one.
void reportContext(const QString& name, double ours, double floor, const QString& unit = "ms");
/// A line for a measure with no floor: the value against its target.
void reportValue(const QString& name, double value, double target, const QString& unit);

} // namespace bench
