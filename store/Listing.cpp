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

namespace {

void sortBranches(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
}

} // namespace

#ifdef Q_OS_WIN

QStringList ListBranches(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    sortBranches(names);
    return names;
}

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

// The kind readdir reports, with a stat only for links and file systems that report none.
bool isOfType(DIR* dir, const dirent* entry, unsigned char type, mode_t mode)
{
    if (entry->d_type == type)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info;
    return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == mode;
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
        if (isOfType(dir, entry, DT_REG, S_IFREG))
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Also readdir: QDir::entryList stats every file of the folder to find its few subfolders.
QStringList ListBranches(const QString& folder)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.' && isOfType(dir, entry, DT_DIR, S_IFDIR))
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(dir);
    sortBranches(names);
    return names;
}

#endif

} // namespace zorbelt
