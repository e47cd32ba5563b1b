// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Workload.h"

#include <QDir>
#include <QFile>

namespace bench {

namespace {

// count lines, each the prefix, the line's number and the rest, with CR LF after it.
QByteArray numberedLines(int count, const char* prefix, const char* rest, qsizetype reserve)
{
    QByteArray text;
    text.reserve(reserve);
    for (int i = 0; i < count; ++i) {
        text += prefix;
        text += QByteArray::number(i);
        text += rest;
        text += "\r\n";
    }
    return text;
}

} // namespace

QByteArray bigText()
{
    return numberedLines(200'000, "Line ", ": the quick brown fox jumps over the lazy dog",
                         10'500'000);
}

QByteArray manyItems()
{
    return numberedLines(200'000, "value number ", "", 4'000'000);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString makeProgramFolder(const QString& parent, const QString& toolFrom)
{
    const QString program = parent + "/prog";
    QDir().mkpath(program + "/Database");
    QFile::copy(toolFrom + "/Kelvorn.exe", program + "/Kelvorn.exe");
    return program;
}

void writeGigabyteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray text = bigText();
    while (file.size() < (qint64(1) << 30))
        file.write(text);
}

} // namespace bench
