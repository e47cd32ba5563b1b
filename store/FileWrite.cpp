// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileWrite.h"

#include "store/Failure.h"
#include "store/HostFiles.h"
#include "store/HostProcess.h"
#include "store/Paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

namespace zorbelt {

namespace {

const QString kTemporaryMark = QStringLiteral(".zorbelt-save-");
constexpr int kTagLength = 6;

QString randomTag()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag(kTagLength, Qt::Uninitialized);
    for (QChar& c : tag)
        c = QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

} // namespace

// ".name.zorbelt-save-HOST-PID-xxxxxx": hidden, so no list shows it, recognisable as ours, and
// naming the process that writes it.
QString saveTemporaryNameFor(const QString& name)
{
    return u'.' + name + kTemporaryMark + thisHost() + u'-' +
           QString::number(QCoreApplication::applicationPid()) + u'-' + randomTag();
}

bool isSaveTemporaryName(const QString& name)
{
    const qsizetype mark = name.lastIndexOf(kTemporaryMark);
    return name.startsWith(u'.') && mark > 0 &&
           name.size() >= mark + kTemporaryMark.size() + kTagLength &&
           (name.size() == mark + kTemporaryMark.size() + kTagLength ||
            name.at(name.size() - kTagLength - 1) == u'-');
}

SaveTemporaryMaker saveTemporaryMaker(const QString& name)
{
    SaveTemporaryMaker maker;
    if (!isSaveTemporaryName(name))
        return maker;
    const qsizetype start = name.lastIndexOf(kTemporaryMark) + kTemporaryMark.size();
    // HOST-PID before the tag; a name of the older form (the tag alone) names no maker.
    const QString middle = name.mid(start, name.size() - kTagLength - 1 - start);
    const qsizetype dash = middle.lastIndexOf(u'-');
    if (dash <= 0)
        return maker;
    bool ok = false;
    const qint64 pid = middle.mid(dash + 1).toLongLong(&ok);
    if (!ok || pid <= 0)
        return maker;
    maker.host = middle.left(dash);
    maker.pid = pid;
    return maker;
}

} // namespace zorbelt
