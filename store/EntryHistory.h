// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace zorbelt {

/// The hidden folder at the catalogue's top that keeps every entry's earlier versions: inside the
/// catalogue, so it travels with it (a stick, a sync tool, a copy); a dot-name, so no list shows
/// it, Find never walks it and no branch holds it.
inline const QString kHistoryFolderName = QStringLiteral(".zorbelt-history");

/// @brief One kept version of an entry: the bytes an earlier save replaced.
struct EntryVersion
{
    QString path;      ///< the version's own file
    QDateTime written; ///< when it was kept, UTC, to the millisecond
    QString machine;   ///< the host that kept it, as its name stands in a file name
};

/// How long every version is kept, and how many of an entry's newest are kept however old.
inline constexpr int kHistoryDays = 30;
inline constexpr int kHistoryLeast = 20;
/// The whole history's bound. A value entry is a few kilobytes: this holds thousands of saves
/// of a whole catalogue, and still fits unnoticed on the smallest stick a catalogue travels on.
inline constexpr qint64 kHistoryBytes = 64 * 1024 * 1024;

/// @brief The earlier versions of a catalogue's entries.
///
/// A version's name holds the time, the machine and a random part, so two machines syncing one
/// catalogue never write the same name; its bytes are exactly the entry's as they were.
class EntryHistory
{
public:
    explicit EntryHistory(QString root) : m_root(std::move(root)) {}

    const QString& root() const { return m_root; }
    /// The folder holding the versions of the entry at entryPath.
    QString folderFor(const QString& entryPath) const;

    /// Keeps the entry at entryPath, which holds bytes, as its newest version, before a save
    /// replaces it: on return the version stands whole under its name. Where the save will
    /// replace the file by a new one (mayLink), the file itself gets the version's name, no byte
    /// copied; else, and where the drive has no second names, the bytes are written. Throws
    /// Failure with the host's description. Returns the version's path.
    QString keep(const QString& entryPath, const QByteArray& bytes, bool mayLink,
                 const QDateTime& now = QDateTime::currentDateTimeUtc());

    /// Takes back a version just kept for a save that then failed: the entry still holds its
    /// bytes. The folders it leaves empty go with it.
    void drop(const QString& versionPath);

    /// The entry's versions, newest first.
    QList<EntryVersion> versions(const QString& entryPath) const;
    /// The newest content two machines' saves both replaced: what two sides of a sync conflict
    /// started from, wherever each kept it. None where no content was kept by two machines.
    std::optional<QByteArray> sharedPast(const QString& entryPath) const;

    /// A version's bytes; empty when it cannot be read.
    static QByteArray read(const EntryVersion& version);

    /// Drops the entry's versions older than kHistoryDays beyond its kHistoryLeast newest, and,
    /// while the whole history is over kHistoryBytes, the oldest versions of any entry but each
    /// entry's newest. An entry with a sync tool's conflict copy beside it loses none: one of its
    /// versions may be the only copy of what both sides started from.
    void prune(const QString& entryPath, const QDateTime& now = QDateTime::currentDateTimeUtc());

    /// The version a file's name describes; an empty path when the name is no version's.
    static EntryVersion versionOf(const QString& folder, const QString& name);

private:
    /// The entry a version folder keeps the versions of.
    QString entryFor(const QString& versionFolder) const;
    void pruneToSize();

    QString m_root;
    /// Bytes kept since the whole history was last measured; -1 before the first measure.
    qint64 m_keptSinceMeasure = -1;
};

} // namespace zorbelt
