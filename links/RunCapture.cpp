// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/RunCapture.h"

#include "links/CommandLauncher.h"
#include "store/HostProcess.h"
#include "store/Paths.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace zorbelt {

namespace {

const QString kRunning = QStringLiteral(".running");
// Another host's run is judged by age alone: no command of a catalogue runs silent this long.
constexpr qint64 kOtherHostAgeSeconds = 24 * 60 * 60;

struct Maker
{
    QString host; ///< empty: this host (the older form named none)
    qint64 pid = 0;
};

// "HOST-PID-N" or "PID-N" between "Temp.txt." and ".running"; a pid of 0 for any other name.
Maker makerOf(const QString& name, const QString& base)
{
    QString middle;
    if (name.startsWith(u'.' + base + u'.'))
        middle = name.mid(base.size() + 2);
    else if (name.startsWith(base + u'.'))
        middle = name.mid(base.size() + 1);
    if (!middle.endsWith(kRunning))
        return {};
    middle.chop(kRunning.size());
    const QStringList parts = middle.split(u'-');
    if (parts.size() < 2)
        return {};
    bool runNumbered = false;
    bool pidNumbered = false;
    parts.last().toUInt(&runNumbered);
    const qint64 pid = parts.at(parts.size() - 2).toLongLong(&pidNumbered);
    if (!runNumbered || !pidNumbered || pid <= 0)
        return {};
    return {parts.mid(0, parts.size() - 2).join(u'-'), pid};
}

} // namespace

QString runCapturePath(const QString& captureFolder)
{
    static QAtomicInteger<quint32> runs;
    const QString base = lastComponent(captureFile(captureFolder));
    return joinPath(captureFolder, QStringLiteral(".%1.%2-%3-%4%5")
                                       .arg(base, thisHost())
                                       .arg(QCoreApplication::applicationPid())
                                       .arg(runs.fetchAndAddRelaxed(1))
                                       .arg(kRunning));
}

int clearRunLeftovers(const QString& captureFolder)
{
    const QString base = lastComponent(captureFile(captureFolder));
    const QStringList names =
        QDir(captureFolder)
            .entryList({QStringLiteral("*") + kRunning},
                       QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int cleared = 0;
    for (const QString& name : names) {
        const Maker maker = makerOf(name, base);
        if (maker.pid <= 0)
            continue;
        const QString path = joinPath(captureFolder, name);
        const bool ours = maker.host.isEmpty() || maker.host == thisHost();
        const bool over =
            ours ? processGone(maker.pid)
                 : now - QFileInfo(path).lastModified().toSecsSinceEpoch() > kOtherHostAgeSeconds;
        if (over && QFile::remove(path))
            ++cleared;
    }
    return cleared;
}

} // namespace zorbelt
