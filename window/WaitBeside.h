// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zorbelt {

/// Runs work on a worker thread and returns when it has ended. Meanwhile the program's windows
/// keep painting, and what the user types waits for the end, so no command starts in the middle
/// of the one that waits; a wait longer than a blink shows a box over parent with description
/// under title, which screen readers announce. Closing a window meanwhile is the window's affair.
void waitBeside(QWidget* parent, const QString& description, const QString& title,
                const std::function<void()>& work);

} // namespace zorbelt
