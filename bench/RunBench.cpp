// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/RunBench.h"

#include "bench/Measure.h"
#include "bench/ShownWindow.h"
#include "bench/SilentHost.h"
#include "bench/Workload.h"
#include "window/LinkView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

using zorbelt::EntryKind;

namespace bench {

namespace {

// Opens the port link of the window's program folder, whose target is `target`.
void refreshPortLink(ShownWindow& shown, const QString& target)
{
    zorbelt::Window& window = shown.window;
    window.browser().selectKind(EntryKind::PortLink);
    auto* box = window.findChild<QLineEdit*>("yValue");
    box->setText(target);
    window.browser().setTargetText(target);
    window.browser().refreshLink();
}

// The longest the event loop went without turning, over `ms`: a timer asks every millisecond.
double longestHoldMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start(1);
    // The application's own loop, as the window runs in it.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    const qint64 now = clock.nsecsElapsed(); // a hold the last tick did not see
    return std::max(longest, now - last) / 1e6;
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) != "Z";
}

void measureHoldDuringPortCheck(const QString& temp, const QString& toolFolder)
{
    const SilentHost silent("zbhold");
    if (!silent.made()) {
        QTextStream(stdout) << "hold_during_port_check      skipped: needs root and nft to make "
                               "127.0.0.9 silent\n";
        return;
    }
    ShownWindow shown(makeProgramFolder(temp + "/hold", toolFolder));
    refreshPortLink(shown, QStringLiteral("--timeout 60000 %1 1-65535").arg(SilentHost::kAddress));
    const double held = longestHoldMs(3000);
    if (!shown.window.browser().state().running)
        qFatal("the port check of a silent host ended early");
    shown.window.browser().stopRun();
    reportValue("hold_during_port_check", held, 50.0, "ms");
}

// A shown gigabyte file rewritten by another program (dd over it, in place): the longest the
// window's thread is held while it follows the rewrite and indexes it again.
void measureHoldDuringReindex(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/reindex", toolFolder);
    const QString big = temp + "/reindex-big.txt";
    const QString copy = temp + "/reindex-copy.txt";
    writeGigabyteFile(big);
    writeGigabyteFile(copy);
    {
        QFile marked(copy); // the new version tells itself apart from its first byte
        marked.open(QIODevice::ReadWrite);
        marked.write("X");
    }
    QFile link(program + "/Database/Big.Link.File");
    link.open(QIODevice::WriteOnly);
    link.write((big + "\r\n").toLocal8Bit());
    link.close();
    ShownWindow shown(program);
    zorbelt::Window& window = shown.window;
    shown.openFirstByHand("FileLink");
    auto* view = window.findChild<zorbelt::LinkView*>("xValue");
    if (!view->lines() || view->lines()->lineCount() == 0)
        qFatal("the gigabyte file did not load");
    // Written over in place, its size kept: only a whole new index can tell what it holds.
    QProcess cp;
    cp.start("dd", {"if=" + copy, "of=" + big, "bs=16M", "conv=notrunc", "status=none"});
    double held = 0;
    QElapsedTimer clock;
    clock.start();
    while (cp.state() != QProcess::NotRunning && clock.elapsed() < 60000)
        held = std::max(held, longestHoldMs(200));
    // The watch reports the last writes a moment later; the index that follows is waited for.
    held = std::max(held, longestHoldMs(1000));
    while (view->lines()->indexing() && clock.elapsed() < 60000)
        held = std::max(held, longestHoldMs(200));
    if (!view->lines()->line(0).startsWith(u'X')) {
        qFatal("the view never showed the rewritten file");
    }
    QFile::remove(big);
    QFile::remove(copy);
    reportValue("hold_during_reindex", held, 50.0, "ms");
}

// A stand-in tool: writes its process id, prints one line at once, then waits long.
QString slowToolFolder(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/slow", toolFolder);
    const QString tool = program + "/Kelvorn.exe";
    QFile::remove(tool);
    QFile script(tool);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/tool.pid\"\necho first\nexec sleep 60\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return program;
}

void measureFirstLineAndStop(const QString& temp, const QString& toolFolder,
                             const std::function<bool(const QString&)>& wanted)
{
    const QString program = slowToolFolder(temp, toolFolder);
    ShownWindow shown(program);
    auto* view = shown.window.findChild<zorbelt::LinkView*>("xValue");
    QList<double> firstLine;
    QList<double> quiet;
    for (int i = 0; i < 5; ++i) {
        QFile::remove(program + "/tool.pid");
        QElapsedTimer clock;
        clock.start();
        refreshPortLink(shown, "80");
        while ((!view->lines() || view->lines()->lineCount() < 1) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        firstLine.append(clock.nsecsElapsed() / 1e6);
        QFile pidFile(program + "/tool.pid");
        pidFile.open(QIODevice::ReadOnly);
        const qint64 pid = pidFile.readAll().trimmed().toLongLong();
        clock.restart();
        QTest::keyClick(&shown.window, Qt::Key_Escape);
        while (alive(pid) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        quiet.append(clock.nsecsElapsed() / 1e6);
    }
    if (wanted("first_output_line"))
        reportValue("first_output_line", median(firstLine), 100.0, "ms");
    if (wanted("stop_to_quiet"))
        reportValue("stop_to_quiet", median(quiet), 500.0, "ms");
}

} // namespace

void measureRuns(const QString& temp, const QString& toolFolder,
                 const std::function<bool(const QString&)>& wanted)
{
    if (wanted("hold_during_port_check"))
        measureHoldDuringPortCheck(temp, toolFolder);
    if (wanted("hold_during_reindex"))
        measureHoldDuringReindex(temp, toolFolder);
    if (wanted("first_output_line") || wanted("stop_to_quiet"))
        measureFirstLineAndStop(temp, toolFolder, wanted);
}

} // namespace bench
