#include "store/Paths.h"

namespace zorbelt {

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
