// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Listing.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDirIterator>
#else
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>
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

QStringList listBranches(const QString& folder)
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

QStringList listEntries(const QString& folder, const QString& pattern)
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
        if (!m_suffixOnly)
            return fnmatch(m_pattern.constData(), name, 0) == 0;
        return length >= size_t(m_suffix.size()) &&
               std::memcmp(name + length - size_t(m_suffix.size()), m_suffix.constData(),
                           size_t(m_suffix.size())) == 0;
    }

private:
    QByteArray m_pattern;
    QByteArray m_suffix;
    bool m_suffixOnly = false;
};

// One matched name in the arena, with its first sixteen bytes as two big-endian numbers: most
// names differ there, so most comparisons of the sort are two integer compares.
struct NameKey
{
    quint64 high;
    quint64 low;
    quint32 offset;
    quint32 length;
};

quint64 bigEndianPrefix(const char* data, size_t length)
{
    unsigned char bytes[8] = {};
    std::memcpy(bytes, data, std::min<size_t>(length, 8));
    quint64 value = 0;
    for (unsigned char b : bytes)
        value = value << 8 | b;
    return value;
}

// A plain readdir walk: QDirIterator stats every name, which triples the time on folders of
// 100,000 entries. The names are sorted as bytes (UTF-8 sorts as its characters do) before any
// is decoded.
QStringList listEntries(const QString& folder, const QString& pattern)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const NameMatch matches(pattern);
    std::string arena;
    std::vector<NameKey> found;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const size_t length = std::strlen(entry->d_name);
        if (!matches(entry->d_name, length) || !isOfType(dir, entry, DT_REG, S_IFREG))
            continue;
        const char* name = entry->d_name;
        found.push_back({bigEndianPrefix(name, length),
                         length > 8 ? bigEndianPrefix(name + 8, length - 8) : 0,
                         quint32(arena.size()), quint32(length)});
        arena.append(name, length);
    }
    closedir(dir);
    const char* base = arena.data();
    std::sort(found.begin(), found.end(), [base](const NameKey& a, const NameKey& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        // The same first sixteen bytes (zero past a short name's end, and no name holds a zero).
        const quint32 common = std::min(a.length, b.length);
        if (common > 16) {
            const int order = std::memcmp(base + a.offset + 16, base + b.offset + 16, common - 16);
            if (order != 0)
                return order < 0;
        }
        return a.length < b.length;
    });
    names.reserve(qsizetype(found.size()));
    for (const NameKey& key : found)
        names.append(QFile::decodeName(QByteArray::fromRawData(base + key.offset, key.length)));
    return names;
}

// Also readdir: QDir::entryList stats every file of the folder to find its few subfolders.
QStringList listBranches(const QString& folder)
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
