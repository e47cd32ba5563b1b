// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zorbelt {

/// A capture file of one run of its own, beside "Temp.txt" in captureFolder: hidden (a dot-name,
/// and marked hidden where the host hides by mark), named for this host, this process and the
/// run, ".Temp.txt.HOST-PID-N.running". It becomes "Temp.txt" when the run ends.
QString runCapturePath(const QString& captureFolder);

/// Removes the captures in captureFolder that a run which can no longer end left behind (the
/// program crashed or was killed while a command ran; such a file can grow to gigabytes): those
/// made on this host by a process that is gone, and those from another host untouched for a
/// day. Those of this older form, "Temp.txt.PID-N.running", count as this host's. Returns how
/// many went.
int clearRunLeftovers(const QString& captureFolder);

} // namespace zorbelt
