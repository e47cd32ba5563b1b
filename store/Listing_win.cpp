// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: one FindFirstFileEx walk, the host's wildcard rules.
#include "store/ListingHost.h"

#include "store/ConflictCopy.h"
#include "store/Names.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <qt_windows.h>

namespace zorbelt {

namespace {

// The host's wildcard rules: letter case ignored. A sync tool's conflict copy is listed under
// the kind of the name it stands for, as on POSIX hosts.
class NameMatch
{
public:
    explicit NameMatch(const QString& pattern)
        : m_pattern(QRegularExpression::wildcardToRegularExpression(
                        pattern, QRegularExpression::UnanchoredWildcardConversion),
                    QRegularExpression::CaseInsensitiveOption)
    {
        m_pattern.setPattern(QStringLiteral("\\A(?:%1)\\z").arg(m_pattern.pattern()));
    }
    bool operator()(const QString& name) const
    {
        if (m_pattern.match(name).hasMatch())
            return true;
        const QString original = conflictOriginal(name);
        return !original.isEmpty() && m_pattern.match(original).hasMatch();
    }

private:
    QRegularExpression m_pattern;
};

// One walk of the folder with the attributes the listing reports anyway: files marked hidden or
// system are left out (as Explorer does), and dot-names as on POSIX hosts, so a catalogue lists
// the same on both.
QStringList readFolder(const QString& folder, const NameMatch* entries, QStringList* branches)
{
    QStringList names;
    const QString spec = QDir::toNativeSeparators(folder) + QStringLiteral("\\*");
    WIN32_FIND_DATAW found;
    const HANDLE search =
        FindFirstFileExW(reinterpret_cast<const wchar_t*>(spec.utf16()), FindExInfoBasic, &found,
                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (isHiddenName(name) ||
            (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (branches && !isSystemFolder(name))
                branches->append(name);
        } else if (entries && (*entries)(name)) {
            names.append(name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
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
