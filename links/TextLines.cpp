// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/TextLines.h"

namespace zorbelt {

QString TextLines::text(qint64 first, qint64 last) const
{
    QString out;
    for (qint64 i = std::max<qint64>(first, 0); i <= last && i < lineCount(); ++i) {
        out += line(i);
        out += QLatin1String("\r\n");
    }
    return out;
}

StringLines::StringLines(QString text) : m_text(std::move(text))
{
    qsizetype start = 0;
    while (start < m_text.size()) {
        m_starts.append(start);
        qsizetype end = m_text.indexOf(QLatin1String("\r\n"), start);
        if (end < 0)
            end = m_text.size();
        m_longest = std::max<qint64>(m_longest, end - start);
        start = end + 2;
    }
}

QString StringLines::line(qint64 index) const
{
    if (index < 0 || index >= m_starts.size())
        return {};
    const qsizetype start = m_starts[index];
    qsizetype end = m_text.indexOf(QLatin1String("\r\n"), start);
    if (end < 0)
        end = m_text.size();
    return m_text.mid(start, std::min<qsizetype>(end - start, kMaxShownLineBytes));
}

QString LinkValue::toText() const
{
    return (lines ? lines->text(0, lines->lineCount() - 1) : QString()) + text;
}

} // namespace zorbelt
