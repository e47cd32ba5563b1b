// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/CatalogueSearch.h"

#include "store/EntryReader.h"
#include "store/Failure.h"

namespace zorbelt {

void CatalogueSearch::setEntries(QList<CatalogueEntry> entries)
{
    m_entries = std::move(entries);
    m_foldedNames.clear();
    m_foldedNames.reserve(m_entries.size());
    // Folded once here, so a keystroke compares plain characters.
    for (const CatalogueEntry& entry : std::as_const(m_entries))
        m_foldedNames.append(entry.name.toCaseFolded());
    m_lines.clear();
    m_foldedLines.clear();
    start(m_text, m_valuesToo);
}

QStringList CatalogueSearch::searchableLines(const CatalogueEntry& entry)
{
    try {
        const QStringList items = readItems(entry.path());
        if (entry.kind == EntryKind::ValueNode || items.isEmpty())
            return items;
        return {items.last()};
    } catch (const Failure&) {
        return {};
    }
}

void CatalogueSearch::addLines(qsizetype first, const QList<QStringList>& lines)
{
    if (first != m_lines.size())
        return; // out of order: a load for an earlier set of entries
    for (const QStringList& entryLines : lines) {
        m_lines.append(entryLines);
        QStringList folded;
        folded.reserve(entryLines.size());
        for (const QString& line : entryLines)
            folded.append(line.toCaseFolded());
        m_foldedLines.append(std::move(folded));
    }
}

void CatalogueSearch::start(const QString& text, bool valuesToo)
{
    m_text = text.toCaseFolded();
    m_valuesToo = valuesToo;
    m_next = 0;
    m_hits.clear();
}

bool CatalogueSearch::step(qsizetype count)
{
    if (m_text.isEmpty())
        return true;
    const qsizetype end = std::min(m_entries.size(), m_next + count);
    for (; m_next < end; ++m_next) {
        if (m_foldedNames[m_next].contains(m_text)) {
            m_hits.append({m_next, QString()});
            continue;
        }
        if (!m_valuesToo)
            continue;
        if (m_next >= m_foldedLines.size())
            return false; // this entry's lines are not loaded yet
        const QStringList& folded = m_foldedLines[m_next];
        for (qsizetype i = 0; i < folded.size(); ++i) {
            if (folded[i].contains(m_text)) {
                m_hits.append({m_next, m_lines[m_next][i]});
                break;
            }
        }
    }
    return m_next == m_entries.size();
}

} // namespace zorbelt
