// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FindBench.h"

#include "bench/Measure.h"
#include "bench/ShownWindow.h"
#include "bench/Workload.h"

#include "window/FindWindow.h"
#include "window/Window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <dirent.h>

#include <cstring>
#include <functional>
#include <string>

namespace bench {

namespace {

constexpr int kBranches = 1000;
constexpr int kPerBranch = 100;

QString makeCatalogue(const QString& temp, const QString& toolFolder)
{
    const QString program = makeProgramFolder(temp + "/find", toolFolder);
    for (int b = 0; b < kBranches; ++b) {
        const QString branch = program + QString("/Database/branch%1").arg(b);
        QDir().mkpath(branch);
        for (int e = 0; e < kPerBranch; ++e) {
            const int n = b * kPerBranch + e;
            writeFile(branch + QString("/entry%1.Node").arg(n),
                      QString("first value\r\nvalue number %1\r\n").arg(n).toLatin1());
        }
    }
    return program;
}

// The floor: the same walk with readdir, a substring test on every name, and with `read` set,
// every file read whole.
int walkFloor(const QByteArray& folder, const char* text, bool read)
{
    int found = 0;
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        if (entry->d_type == DT_DIR) {
            found += walkFloor(path, text, read);
            continue;
        }
        if (std::strstr(entry->d_name, text))
            ++found;
        if (read) {
            QFile file(QString::fromLocal8Bit(path));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                ++found;
        }
    }
    closedir(dir);
    return found;
}

void waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (timer.elapsed() > 60'000)
            qFatal("Find never finished");
    }
}

} // namespace

void measureFind(const QString& temp, const QString& toolFolder)
{
    const QString program = makeCatalogue(temp, toolFolder);
    const QByteArray root = QFile::encodeName(program + "/Database");
    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    window.openFind();
    zorbelt::FindWindow* find = window.findWindow();
    waitUntil([&] { return find->idle(); });
    auto* text = find->findChild<QLineEdit*>("FindText");

    // Each key of "entry4242" in turn, timed from the key to its results on screen.
    QList<double> keys;
    const QString typed = "entry4242";
    for (QChar c : typed) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(text, c.toLatin1());
        waitUntil([&] { return find->idle(); });
        QCoreApplication::processEvents();
        keys.append(timer.nsecsElapsed() / 1e6);
    }
    auto* results = find->findChild<QAbstractItemView*>("FindResults")->model();
    if (results->rowCount() != 11)
        qFatal("the name search found %d entries, not 11", results->rowCount());
    const double floor = medianMs(5, [&] { walkFloor(root, "entry4242", false); });
    reportAgainst("find_names_keystroke", median(keys), floor, 50, "ms");

    // Values too: from the tick of the box to the whole result, reading every entry; a timer
    // that should fire every millisecond tells the longest the window's thread was held.
    QList<double> totals;
    double longestStall = 0;
    auto* values = find->findChild<QCheckBox*>("FindValues");
    for (int run = 0; run < 3; ++run) {
        values->setChecked(false);
        window.openFind(); // reads the names anew, and no value yet
        waitUntil([&] { return find->idle(); });
        text->setText("number 4242");
        QElapsedTimer gap;
        QTimer ticker;
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        QElapsedTimer timer;
        timer.start();
        values->setChecked(true);
        gap.start();
        ticker.start();
        waitUntil([&] { return find->idle(); });
        totals.append(timer.nsecsElapsed() / 1e6);
        ticker.stop();
        if (results->rowCount() != 11)
            qFatal("the value search found %d entries, not 11", results->rowCount());
    }
    const double readFloor = medianMs(3, [&] { walkFloor(root, "number 4242", true); });
    reportAgainst("find_values_whole", median(totals), readFloor, 2000, "ms");
    reportValue("find_values_longest_wait", longestStall, 100, "ms");
}

} // namespace bench
