#include "Listing.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#endif

namespace zorbelt {

#ifdef Q_OS_WIN

QStringList ListEntries(const QString& folder, const QString& pattern)
{
    QStringList names;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    std::sort(names.begin(), names.end());
    return names;
}

#else

namespace {

bool isFile(DIR* dir, const dirent* entry)
{
    if (entry->d_type == DT_REG)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info;
    return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

} // namespace

// A plain readdir + fnmatch walk: QDirIterator stats every name, which triples the time on
// folders of 100,000 entries.
QStringList ListEntries(const QString& folder, const QString& pattern)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const QByteArray hostPattern = QFile::encodeName(pattern);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (fnmatch(hostPattern.constData(), entry->d_name, 0) != 0)
            continue;
        if (isFile(dir, entry))
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

#endif

} // namespace zorbelt
