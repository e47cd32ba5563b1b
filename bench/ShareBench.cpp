// SPDX-License-Identifier: GPL-3.0-or-later
// The shared catalogue: how soon the window shows what others write, what that costs while it
// waits, and what the check before a save adds to it.
#include "bench/ShareBench.h"

#include "bench/Measure.h"
#include "bench/ShownWindow.h"
#include "bench/Workload.h"

#include "links/TextLoader.h"
#include "store/EntryFile.h"
#include "store/EntryReader.h"
#include "window/LinkView.h"
#include "window/Window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <functional>

namespace bench {

namespace {

constexpr int kRuns = 9;

using zorbelt::Window;

int listedCount(Window& window)
{
    return window.findChild<QListView*>("File")->model()->rowCount();
}

// Milliseconds until done() holds, the window's events handled meanwhile as the program would.
double msUntil(const std::function<bool()>& done, int limitMs = 10'000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            qFatal("what the measure waits for did not come within %d ms", limitMs);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return timer.nsecsElapsed() / 1e6;
}

// From a file made outside in the shown folder to the entry list showing it.
void measureChangeToList(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/follow", toolFolder);
    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    QList<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        const int before = listedCount(window);
        writeFile(program + QString("/Database/outside%1.Node").arg(i), "x\r\n");
        runs.append(msUntil([&] { return listedCount(window) == before + 1; }));
        QTest::qWait(300); // the next change is a change of its own, not part of a burst
    }
    reportValue("disk_change_to_list", median(runs), 500, "ms");
}

// 10,000 entries made in one burst in the shown folder: how many times the list is read.
void measureBurst(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/burst", toolFolder);
    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    auto* list = window.findChild<QListView*>("File");
    int reads = 0;
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, [&] { ++reads; });
    for (int i = 0; i < 10'000; ++i)
        writeFile(program + QString("/Database/burst%1.Node").arg(i), "x\r\n");
    msUntil([&] { return listedCount(window) == 10'000; }, 30'000);
    QTest::qWait(500); // any read still to come
    reportValue("burst_relists", reads, 5, "reads");
}

// The window idle, watching a folder of 100,000 entries.
void measureIdle(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/idle", toolFolder);
    for (int i = 0; i < 100'000; ++i)
        QFile(program + QString("/Database/idle%1.Node").arg(i)).open(QIODevice::WriteOnly);
    ShownWindow onScreen(program);
    QTest::qWait(500);
    const double cpu = cpuMs();
    QElapsedTimer wall;
    wall.start();
    // The program's own event loop: QTest::qWait would poll every few milliseconds itself.
    QEventLoop idle;
    QTimer::singleShot(5000, &idle, &QEventLoop::quit);
    idle.exec();
    reportValue("idle_cpu_watching", (cpuMs() - cpu) / (wall.nsecsElapsed() / 1e6) * 100, 0.5, "%");
}

// A line appended to a gigabyte file that the view shows at its end: until it is on screen, and
// what following the file costs, against the same on a small file.
void measureAppend(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/append", toolFolder);
    const QString big = temp + "/append-big.txt";
    const QString small = temp + "/append-small.txt";
    writeGigabyteFile(big);
    writeFile(small, bigText().left(1 << 20));
    writeFile(program + "/Database/Big.Link.File", (big + "\r\n").toLocal8Bit());
    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    onScreen.openFirstByHand("FileLink");
    auto* view = window.findChild<zorbelt::LinkView*>("xValue");
    if (!view->lines())
        qFatal("the gigabyte file did not load");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End);

    QList<double> shown;
    for (int i = 0; i < kRuns; ++i) {
        const qint64 before = view->lines()->lineCount();
        QFile file(big);
        file.open(QIODevice::Append);
        file.write("one more line\n");
        file.close();
        shown.append(msUntil([&] {
            return view->lines()->lineCount() == before + 1 &&
                   view->firstShownLine() + view->shownLineCount() >= before + 1;
        }));
    }
    reportValue("append_to_view", median(shown), 500, "ms");

    // Following an append directly: the gigabyte file against a megabyte one.
    auto followCost = [&](const QString& path) {
        zorbelt::LinkValue value;
        zorbelt::LinkServices services = onScreen.host.services();
        zorbelt::loadTextFile(path, false, value, services);
        return medianMs(kRuns, [&] {
            QFile file(path);
            file.open(QIODevice::Append);
            file.write("one more line\n");
            file.close();
            if (!value.lines->followFile())
                qFatal("the append was not followed");
        });
    };
    report("append_to_view_follow", followCost(big), followCost(small), 2.0);
    QFile::remove(big);
}

// Update of a 200,000-item entry with the check before it, against the same write without. The
// window saves an entry it opened, whose bytes it holds: what the save replaces (kept for its
// undo) is known without reading the entry again, as here.
void measureSaveCheck(const QString& temp)
{
    const QString path = temp + "/check.Node";
    writeFile(path, manyItems());
    const QString text = QString::fromLatin1(manyItems()).chopped(2);
    zorbelt::FileStamp seen;
    QByteArray seenBytes = zorbelt::readEntryBytes(path, &seen);
    // A save's time is mostly its sync, which varies from one to the next: more runs, in turns.
    const auto [checked, plain] = medianPairMs(
        3 * kRuns,
        [&] {
            zorbelt::SavedEntry saved =
                zorbelt::saveEntryText(path, text, zorbelt::kHostEncoding, seen, false, &seenBytes);
            seen = saved.stamp;
            seenBytes = std::move(saved.bytes);
        },
        [&] { seen = zorbelt::writeEntryText(path, text, zorbelt::kHostEncoding).stamp; });
    report("save_check_overhead", checked, plain, 1.1);
}

} // namespace

void measureShared(const QString& temp, const QString& toolFolder,
                   const std::function<bool(const QString&)>& wanted)
{
    if (wanted("disk_change_to_list"))
        measureChangeToList(temp, toolFolder);
    if (wanted("burst_relists"))
        measureBurst(temp, toolFolder);
    if (wanted("idle_cpu_watching"))
        measureIdle(temp, toolFolder);
    if (wanted("append_to_view"))
        measureAppend(temp, toolFolder);
    if (wanted("save_check_overhead"))
        measureSaveCheck(temp);
}

} // namespace bench
