// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Paths.h"

namespace zorbelt {

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(kSeparator) ? folder + name : joinPath(folder, name);
}

QStringList pathChain(const QString& path)
{
    QStringList chain;
    const QStringList parts = path.split(kSeparator);
    QString built;
    for (int i = 0; i < parts.size(); ++i) {
        if (i == 0) {
            built = parts[0].isEmpty() ? kSeparator : parts[0]; // "/" or a drive such as "C:"
        } else if (parts[i].isEmpty()) {
            continue;
        } else {
            built = childPath(built, parts[i]);
        }
        chain.append(built);
    }
    return chain;
}

QString parentPath(const QString& path)
{
    const qsizetype last = path.lastIndexOf(kSeparator);
    return last < 0 ? path : path.left(last);
}

QString folderOf(const QString& path)
{
    return path.contains(kSeparator) ? parentPath(path) : QStringLiteral(".");
}

QString lastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString clampToRoot(const QString& path, const QString& root)
{
    return path.size() < root.size() ? root : path;
}

bool isDeeperThanRoot(const QString& path, const QString& root)
{
    return path.size() > root.size();
}

} // namespace zorbelt
