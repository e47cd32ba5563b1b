// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include <QList>

#include <iterator>

namespace zorbelt {

namespace {

bool isHex(QChar c)
{
    return c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Names as QSettings writes them: %XX for a byte, %UXXXX for a UTF-16 unit, "\" for "/".
QString unescapeName(QStringView name)
{
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c == u'%' && i + 5 < name.size() && name[i + 1] == u'U') {
            bool ok = false;
            const uint unit = name.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(unit));
                i += 5;
                continue;
            }
        }
        if (c == u'%' && i + 2 < name.size() && isHex(name[i + 1]) && isHex(name[i + 2])) {
            out += QChar(char16_t(name.mid(i + 1, 2).toUInt(nullptr, 16)));
            i += 2;
            continue;
        }
        out += c == u'\\' ? QChar(u'/') : c;
    }
    return out;
}

// One escape after a backslash at text[i]; returns the index after it.
qsizetype unescapeOne(QStringView text, qsizetype i, QString& out)
{
    const QChar c = text[i];
    // The one-letter escapes and the control each stands for.
    static constexpr char16_t kEscapes[] = u"a\ab\bf\fn\nr\rt\tv\v";
    for (qsizetype k = 0; k + 1 < qsizetype(std::size(kEscapes)); k += 2) {
        if (c == kEscapes[k]) {
            out += QChar(kEscapes[k + 1]);
            return i + 1;
        }
    }
    switch (c.unicode()) {
    case u'x': {
        qsizetype end = i + 1;
        while (end < text.size() && isHex(text[end]))
            ++end;
        if (end == i + 1) {
            out += c;
            return end;
        }
        out += QChar(char16_t(text.mid(i + 1, end - i - 1).toUInt(nullptr, 16)));
        return end;
    }
    default:
        break;
    }
    if (c >= u'0' && c <= u'7') {
        qsizetype end = i;
        while (end < text.size() && end < i + 3 && text[end] >= u'0' && text[end] <= u'7')
            ++end;
        out += QChar(char16_t(text.mid(i, end - i).toUInt(nullptr, 8)));
        return end;
    }
    out += c; // \" \' \\ \; \, and the rest stand for themselves
    return i + 1;
}

QString unescapeValue(QStringView text)
{
    QString out;
    qsizetype kept = 0; // what an unquoted blank at the end may not take away
    bool quoted = false;
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"') {
            quoted = !quoted;
            ++i;
            kept = out.size();
            continue;
        }
        if (c == u'\\' && i + 1 < text.size()) {
            i = unescapeOne(text, i + 1, out);
            kept = out.size();
            continue;
        }
        if (!quoted && c == u';')
            break; // a comment runs to the end of the line
        out += c;
        ++i;
        if (quoted || !c.isSpace())
            kept = out.size();
    }
    out.truncate(kept);
    return out;
}

// The file's lines, a line ending in an unescaped backslash joined with the next.
QList<QString> logicalLines(const QString& text)
{
    QList<QString> lines;
    QString pending;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        qsizetype backslashes = 0;
        while (backslashes < line.size() && line[line.size() - 1 - backslashes] == u'\\')
            ++backslashes;
        if (backslashes % 2 == 1) {
            pending += line.chopped(1);
            continue;
        }
        lines.append(pending + line.toString());
        pending.clear();
    }
    if (!pending.isEmpty())
        lines.append(pending);
    return lines;
}

} // namespace

std::optional<QString> iniValue(const QByteArray& bytes, const QString& section, const QString& key)
{
    std::optional<QString> found;
    bool inSection = false;
    for (const QString& raw : logicalLines(QString::fromUtf8(bytes))) {
        const QStringView line = QStringView(raw).trimmed();
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            inSection = close > 0 && unescapeName(line.mid(1, close - 1).trimmed()) == section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inSection || equals < 0)
            continue;
        if (unescapeName(line.left(equals).trimmed()) == key)
            found = unescapeValue(line.mid(equals + 1)); // a later line overrides, as in QSettings
    }
    return found;
}

} // namespace zorbelt
