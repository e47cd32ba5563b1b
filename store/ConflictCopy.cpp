// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ConflictCopy.h"

#include <QByteArrayView>
#include <QRegularExpression>

namespace zorbelt {

QString conflictOriginal(const QString& name)
{
    // Syncthing: ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE" before the suffix. Dropbox, Nextcloud
    // and ownCloud: " (conflicted copy ...)" or " (NAME's conflicted copy ...)".
    static const QRegularExpression marker(QStringLiteral(
        R"(\.sync-conflict-\d{8}-\d{6}-[A-Za-z0-9]+(?=\.|$)|\s\([^()]*\bconflicted copy\b[^()]*\))"));
    const QRegularExpressionMatch match = marker.match(name);
    if (!match.hasMatch())
        return {};
    QString original = name;
    original.remove(match.capturedStart(), match.capturedLength());
    return original;
}

bool mayBeConflictCopy(const char* name, size_t length)
{
    return QByteArrayView(name, qsizetype(length)).contains("conflict");
}

} // namespace zorbelt
