// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: one readdir walk, fnmatch's patterns.
#include "store/ListingHost.h"

#include "store/ConflictCopy.h"
#include "store/Names.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstring>

namespace zorbelt {

namespace {

// The kind of file readdir reports (S_IFREG, S_IFDIR, ...), with a stat only for links and for
// file systems that report none.
mode_t typeOf(DIR* dir, const dirent* entry)
{
    switch (entry->d_type) {
    case DT_REG:
        return S_IFREG;
    case DT_DIR:
        return S_IFDIR;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return 0;
    }
    struct stat info;
    return fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 ? info.st_mode & S_IFMT : 0;
}

// A file name as QFile::decodeName gives it. On POSIX hosts Qt takes names to be UTF-8 whatever
// the locale, so they are decoded as that directly: the general decoder costs several times as
// much a name, which a folder of many entries pays on every listing.
QString nameOf(const char* name, size_t length)
{
    return QString::fromUtf8(name, qsizetype(length));
}

// What a pattern asks of a name: "*" and a literal ending (every kind's pattern) is a compare of
// the name's end; anything else goes to fnmatch.
class NameMatch
{
public:
    explicit NameMatch(const QString& pattern) : m_pattern(QFile::encodeName(pattern))
    {
        const QByteArray rest = m_pattern.mid(1);
        m_suffixOnly = m_pattern.startsWith('*') && !rest.contains('*') && !rest.contains('?') &&
                       !rest.contains('[') && !rest.contains('\\');
        if (m_suffixOnly)
            m_suffix = rest;
    }
    bool operator()(const char* name, size_t length) const
    {
        if (matchesPattern(name, length))
            return true;
        // A sync tool's conflict copy is listed under the kind of the name it stands for, so
        // neither side of a conflict hides.
        if (!mayBeConflictCopy(name, length))
            return false;
        const QByteArray original = QFile::encodeName(conflictOriginal(nameOf(name, length)));
        return !original.isEmpty() && matchesPattern(original.constData(), size_t(original.size()));
    }

private:
    bool matchesPattern(const char* name, size_t length) const
    {
        if (!m_suffixOnly)
            return fnmatch(m_pattern.constData(), name, 0) == 0;
        return length >= size_t(m_suffix.size()) &&
               std::memcmp(name + length - size_t(m_suffix.size()), m_suffix.constData(),
                           size_t(m_suffix.size())) == 0;
    }

    QByteArray m_pattern;
    QByteArray m_suffix;
    bool m_suffixOnly = false;
};

// One plain readdir walk gives the files that match (when entries is given) and the folders
// (when branches is given): QDirIterator and QDir::entryList stat every name, which triples the
// time on folders of 100,000 entries.
QStringList readFolder(const QString& folder, const NameMatch* entries, QStringList* branches)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') // isHiddenName, on the bytes before they are decoded
            continue;
        const char* name = entry->d_name;
        const size_t length = std::strlen(name);
        const bool wanted = entries && (*entries)(name, length);
        if (!wanted && !branches)
            continue;
        const mode_t type = typeOf(dir, entry);
        if (wanted && type == S_IFREG)
            names.append(nameOf(name, length));
        else if (branches && type == S_IFDIR) {
            QString branch = nameOf(name, length);
            if (!isSystemFolder(branch))
                branches->append(std::move(branch));
        }
    }
    closedir(dir);
    return names;
}

} // namespace

QStringList readHostFolder(const QString& folder, const QString* pattern, QStringList* branches)
{
    if (!pattern)
        return readFolder(folder, nullptr, branches);
    const NameMatch matches(*pattern);
    return readFolder(folder, &matches, branches);
}

} // namespace zorbelt
