// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace bench {

/// The measures that need a fresh process run this program again in one of its child modes.
int runAsChild(const QStringList& args);

/// Runs a child mode and returns the one line it prints.
QString runChild(const QStringList& args);

/// Milliseconds from starting a child mode until it reports its window shown.
double timeChildUntilShown(const QStringList& args);

} // namespace bench
