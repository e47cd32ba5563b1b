// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/PeakMemory.h"

#include <QList>
#include <QString>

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
