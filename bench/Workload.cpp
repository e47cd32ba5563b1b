// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Workload.h"

#include <QDir>
#include <QFile>

namespace bench {

QByteArray bigText()
{
    QByteArray text;
    text.reserve(10'500'000);
    for (int i = 0; i < 200'000; ++i) {
        text += "Line ";
        text += QByteArray::number(i);
        text += ": the quick brown fox jumps over the lazy dog\r\n";
    }
    return text;
}

QByteArray manyItems()
{
    QByteArray text;
    text.reserve(4'000'000);
    for (int i = 0; i < 200'000; ++i) {
        text += "value number ";
        text += QByteArray::number(i);
        text += "\r\n";
    }
    return text;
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

} // namespace bench
