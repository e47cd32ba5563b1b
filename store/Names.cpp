#include "Names.h"

namespace zorbelt {

QString BaseName(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString CompleteEntryName(const QString& name, const QString& pattern)
{
    const QString suffix = pattern.mid(1);
    if (name.endsWith(suffix, Qt::CaseSensitive))
        return name;
    return BaseName(name) + suffix;
}

QString LastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString ClampToRoot(const QString& path, const QString& root)
{
    return path.size() < root.size() ? root : path;
}

bool IsDeeperThanRoot(const QString& path, const QString& root)
{
    return path.size() > root.size();
}

} // namespace zorbelt
