// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/CatalogueWalk.h"

#include <QList>
#include <QStringList>

namespace zorbelt {

/// @brief One result of a search: the entry, and the value or target line that matched (empty
/// when the name did).
struct SearchHit
{
    qsizetype entry = 0;
    QString line;
};

/// @brief Finds entries of the whole catalogue by name and, once their texts are loaded, by
/// value (value entries) or target (links), ignoring letter case. It holds what was read; it
/// reads and writes nothing itself, so it can be filled from another thread and searched on the
/// window's, a slice at a time.
class CatalogueSearch
{
public:
    void setEntries(QList<CatalogueEntry> entries);
    const QList<CatalogueEntry>& entries() const { return m_entries; }

    /// The lines a value search looks at for one entry: a value entry's values, a link's target.
    /// Read from disk; an entry that cannot be read has none.
    static QStringList searchableLines(const CatalogueEntry& entry);
    /// Takes the lines of the entries from `first` on, in order.
    void addLines(qsizetype first, const QList<QStringList>& lines);
    /// How many entries, from the first, have their lines loaded.
    qsizetype linesLoaded() const { return m_lines.size(); }

    /// Starts a search for text; values too looks at the loaded lines as well.
    void start(const QString& text, bool valuesToo);
    /// Searches up to `count` more entries, appending to hits(); true once every entry (with its
    /// lines, when values are searched) has been looked at.
    bool step(qsizetype count);
    const QList<SearchHit>& hits() const { return m_hits; }
    /// Whether the search stands at an entry whose lines are not loaded yet.
    bool waitingForLines() const
    {
        return m_valuesToo && !m_text.isEmpty() && m_next < m_entries.size() &&
               m_next >= m_foldedLines.size();
    }

private:
    QList<CatalogueEntry> m_entries;
    QStringList m_foldedNames;
    QList<QStringList> m_lines;
    QList<QStringList> m_foldedLines;

    QString m_text;
    bool m_valuesToo = false;
    qsizetype m_next = 0;
    QList<SearchHit> m_hits;
};

} // namespace zorbelt
