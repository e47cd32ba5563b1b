// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark program: makes its own workload in a temporary folder, measures each hot path
// several times against a floor measured in the same run, and prints one line per measure.
//
// Usage: zorbelt_bench            all measures
//        zorbelt_bench NAME...    only the measures whose names start with one of NAME
#include "bench/Children.h"
#include "bench/FindBench.h"
#include "bench/HistoryBench.h"
#include "bench/Measure.h"
#include "bench/RunBench.h"
#include "bench/ShareBench.h"
#include "bench/ShownWindow.h"
#include "bench/SilentHost.h"
#include "bench/Workload.h"

#include "store/EntryReader.h"
#include "store/Listing.h"
#include "window/LinkView.h"
#include "window/Window.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace bench;
using zorbelt::EntryKind;
using zorbelt::Window;

namespace {

constexpr int kRuns = 5;
// A start-up is a few tens of milliseconds of a fresh process, where a busy host shows most:
// more runs, taken in turns with their floors, steady the medians.
constexpr int kStartUpRuns = 101;
constexpr int kListRuns = 9;
constexpr int kPortRuns = 15;

bool wanted(const QString& group)
{
    return groupAsked(group);
}

QString toolFolder()
{
    return QCoreApplication::applicationDirPath();
}

double floorSetPlainText(const QString& shown)
{
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.resize(360, 140);
    edit.show();
    return medianMs(kRuns, [&] {
        edit.setPlainText(shown);
        QCoreApplication::processEvents();
    });
}

double openThroughWindow(Window& window, EntryKind kind)
{
    window.browser().selectKind(kind);
    auto* file = window.findChild<QListView*>("File");
    const QModelIndex index = file->model()->index(0, 0);
    const QPoint at = file->visualRect(index).center();
    return medianMs(kRuns, [&] {
        QTest::mouseClick(file->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(file->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    });
}

void measureOpenFileLink(const QString& temp)
{
    const QString program = makeProgramFolder(temp + "/filelink", toolFolder());
    const QByteArray text = bigText();
    writeFile(temp + "/big.txt", text);
    writeFile(program + "/Database/Big.Link.File", (temp + "/big.txt\r\n").toLocal8Bit());

    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    const double ours = openThroughWindow(window, EntryKind::FileLink);
    const auto* view = window.findChild<zorbelt::LinkView*>("xValue");
    if (!view->lines() || view->lines()->lineCount() != 200'000)
        qFatal("the file link did not load");
    const double floor = floorSetPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    report("open_file_link", ours, floor, 0.1);

    const double oursKb = runChild({"--child-rss-open", program}).toDouble();
    const double floorKb = runChild({"--child-rss-floor", temp + "/big.txt"}).toDouble();
    report("open_file_link_peak_rss", oursKb / 1024, floorKb / 1024, 0.5, "MiB");
}

// A gigabyte file link, page cache warm: the first screen and the whole index against the time
// `wc -l` takes over the same file, the memory it adds to the shown window against the file's
// size, and the End key to its last line.
void measureGigabyteFileLink(const QString& temp)
{
    const QString program = makeProgramFolder(temp + "/gigabyte", toolFolder());
    const QString path = temp + "/gigabyte.txt";
    writeGigabyteFile(path);
    writeFile(program + "/Database/Huge.Link.File", (path + "\r\n").toLocal8Bit());
    const qint64 size = QFileInfo(path).size();
    // Taken in turns with the floor, so that a busy spell of the host falls on both alike.
    QList<double> counts;
    QList<double> opens;
    QList<double> growths;
    QList<double> ends;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        QProcess count;
        count.setStandardOutputFile(QProcess::nullDevice());
        count.start("wc", {"-l", path});
        count.waitForFinished(120'000);
        counts.append(timer.nsecsElapsed() / 1e6);
        const QStringList parts = runChild({"--child-gigabyte", program}).split(' ');
        opens.append(parts.value(0).toDouble());
        growths.append(parts.value(1).toDouble());
        ends.append(parts.value(2).toDouble());
    }
    QFile::remove(path);
    report("open_file_link_1gib", median(opens), median(counts), 2.0);
    report("open_file_link_1gib_rss_growth", median(growths) / 1024, size / 1048576.0, 0.15, "MiB");
    reportValue("open_file_link_1gib_end_key", median(ends), 50, "ms");
}

void measureOpenValueEntry(const QString& temp)
{
    const QString program = makeProgramFolder(temp + "/value", toolFolder());
    const QByteArray text = manyItems();
    writeFile(program + "/Database/Many.Node", text);

    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    const double ours = openThroughWindow(window, EntryKind::ValueNode);
    if (window.findChild<QPlainTextEdit*>("xValue")->document()->blockCount() < 200'000)
        qFatal("the value entry did not load");
    const double floor = floorSetPlainText(QString::fromLatin1(text).replace("\r\n", "\n"));
    report("open_value_entry", ours, floor, 1.2);

    const QString path = program + "/Database/Many.Node";
    const auto [items, split] = medianPairMs(
        kRuns,
        [&] {
            if (zorbelt::readItems(path).size() != 200'000)
                qFatal("readItems read the wrong count");
        },
        [&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QStringList lines =
                QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
            if (lines.size() < 200'000)
                qFatal("split read the wrong count");
        });
    report("read_items", items, split, 2.0);
}

void measureListEntries(const QString& temp)
{
    const QString folder = temp + "/list";
    QDir().mkpath(folder);
    for (int i = 0; i < 100'000; ++i) {
        QFile file(folder + QString("/entry%1%2").arg(i).arg(i % 2 ? ".Node" : ".Link.File"));
        file.open(QIODevice::WriteOnly);
    }
    const QByteArray hostFolder = QFile::encodeName(folder);
    const auto [ours, floor] = medianPairMs(
        kListRuns,
        [&] {
            if (zorbelt::listEntries(folder, "*.Node").size() != 50'000)
                qFatal("listEntries listed the wrong count");
        },
        [&] {
            // What a file manager pays to show a folder in order: read it, match the pattern,
            // and sort the names by the same collation's keys, one thread.
            QStringList names;
            DIR* dir = opendir(hostFolder.constData());
            while (const dirent* entry = readdir(dir)) {
                if (fnmatch("*.Node", entry->d_name, 0) == 0)
                    names.append(QFile::decodeName(entry->d_name));
            }
            closedir(dir);
            QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English)
                                                                  : QLocale());
            collator.setNumericMode(true);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<std::pair<QCollatorSortKey, qsizetype>> keyed;
            keyed.reserve(size_t(names.size()));
            for (qsizetype i = 0; i < names.size(); ++i)
                keyed.emplace_back(collator.sortKey(names[i]), i);
            std::sort(keyed.begin(), keyed.end(),
                      [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
            if (keyed.size() != 50'000)
                qFatal("the raw scan listed the wrong count");
        });
    report("list_entries", ours, floor, 1.2);
}

void measureStartUp(const QString& temp)
{
    const QString program = makeProgramFolder(temp + "/startup", toolFolder());
    for (int i = 0; i < 1000; ++i)
        writeFile(program + QString("/Database/entry%1.Node").arg(i), "value\r\n");
    QList<double> ours;
    QList<double> floor;
    QList<double> text;
    for (int i = 0; i < kStartUpRuns; ++i) {
        ours.append(timeChildUntilShown({"--child-startup", program}));
        floor.append(timeChildUntilShown({"--child-bare-window"}));
        text.append(timeChildUntilShown({"--child-text-window"}));
    }
    // Not a target: a window with no text never starts the font system, which any window
    // showing a word pays for; the target is against such a window, below.
    reportContext("startup_window_shown", median(ours), median(floor));
    report("startup_vs_text_window", median(ours), median(text), 1.3);
}

void measureCommandWait(const QString& temp)
{
    const QString program = makeProgramFolder(temp + "/wait", toolFolder());
    ShownWindow onScreen(program);
    zorbelt::Window& window = onScreen.window;
    window.browser().selectKind(EntryKind::EXELink);
    auto* target = window.findChild<QLineEdit*>("yValue");
    QTest::keyClicks(target, "sleep 2");
    auto* refresh = window.findChild<QPushButton*>("Freshen");
    QList<double> shares;
    for (int i = 0; i < 3; ++i) {
        const double cpu = cpuMs();
        QElapsedTimer wall;
        wall.start();
        QTest::mouseClick(refresh, Qt::LeftButton);
        // The command runs beside the window, which goes on turning its event loop meanwhile.
        while (window.browser().state().running) {
            QEventLoop idle; // sleeps until an event, as the application's own loop does
            QTimer::singleShot(50, &idle, &QEventLoop::quit);
            idle.exec();
        }
        const double wallMs = wall.nsecsElapsed() / 1e6;
        if (wallMs < 1900)
            qFatal(
                "the refresh did not wait for the command (%.0f ms, target \"%s\", value \"%s\")",
                wallMs, qPrintable(window.browser().state().yValueText),
                qPrintable(window.browser().state().xValueText));
        shares.append((cpuMs() - cpu) / wallMs * 100.0);
    }
    reportValue("wait_2s_command_cpu", median(shares), 5.0, "%");
}

// Runs a program to its end, its output thrown away.
void runProcess(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        qFatal("%s did not finish", qPrintable(program));
}

void measurePortCheck()
{
    const QString tool = toolFolder() + "/Kelvorn.exe";
    const QString nc = QStandardPaths::findExecutable("nc");
    if (nc.isEmpty()) {
        // Without the floor there is no ratio to hold to the target: say so, not a made-up one.
        const double ours = medianMs(kRuns, [&] { runProcess(tool, {"1-1024"}); });
        QTextStream(stdout) << QString("%1 median=%2ms floor=missing target<=1.00 UNMEASURED: "
                                       "the floor needs nc (Debian's netcat-openbsd)\n")
                                   .arg("port_check_1_1024", -28)
                                   .arg(ours, 0, 'f', 2);
        return;
    }
    const auto [ours, floor] = medianPairMs(
        kPortRuns, [&] { runProcess(tool, {"1-1024"}); },
        [&] {
            runProcess(nc, {"-z", "127.0.0.1", "1-1024"});
        });
    report("port_check_1_1024", ours, floor, 1.0);
}

// The whole range against a host that answers nothing: a loopback address silenced by a firewall
// rule (root only), against the floor of one timeout.
void measurePortCheckSilent()
{
    const SilentHost silent("zbbench");
    if (!silent.made()) {
        QTextStream(stdout) << "port_check_silent_1_65535    skipped: needs root and nft to make "
                               "127.0.0.9 silent\n";
        return;
    }
    QList<double> runs;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess tool;
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start(toolFolder() + "/Kelvorn.exe", {SilentHost::kAddress, "1-65535"});
        if (!tool.waitForFinished(600'000))
            qFatal("the port check did not finish");
        runs.append(timer.nsecsElapsed() / 1e6);
    }
    report("port_check_silent_1_65535", median(runs), 1000.0, 5.0);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ZORBELT_BENCH_SCREEN);
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.first().startsWith("--child-"))
        return runAsChild(args);
    askFor(args);

    QTemporaryDir temp;
    if (wanted("open_file_link"))
        measureOpenFileLink(temp.path());
    if (wanted("open_file_link_1gib"))
        measureGigabyteFileLink(temp.path());
    if (wanted("open_value_entry") || wanted("read_items"))
        measureOpenValueEntry(temp.path());
    if (wanted("list_entries"))
        measureListEntries(temp.path());
    if (wanted("startup"))
        measureStartUp(temp.path());
    if (wanted("wait"))
        measureCommandWait(temp.path());
    if (wanted("port_check_1"))
        measurePortCheck();
    if (wanted("port_check_silent"))
        measurePortCheckSilent();
    if (wanted("find"))
        measureFind(temp.path(), toolFolder());
    measureShared(temp.path(), toolFolder(), wanted);
    measureHistory(temp.path(), toolFolder(), wanted);
    measureRuns(temp.path(), toolFolder(), wanted);
    return 0;
}
