// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Measure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>

namespace bench {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double medianMs(int runs, const std::function<void()>& fn)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

std::pair<double, double> medianPairMs(int runs, const std::function<void()>& ours,
                                       const std::function<void()>& floor)
{
    QList<double> oursTimes;
    QList<double> floorTimes;
    for (int i = 0; i < runs; ++i) {
        for (auto [fn, times] : {std::pair{&ours, &oursTimes}, std::pair{&floor, &floorTimes}}) {
            QElapsedTimer timer;
            timer.start();
            (*fn)();
            times->append(timer.nsecsElapsed() / 1e6);
        }
    }
    return {median(oursTimes), median(floorTimes)};
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

namespace {

// The part every line against a floor starts with: name, both medians and their ratio.
QString againstFloor(const QString& name, double ours, double floor, const QString& unit)
{
    return QString("%1 median=%2%3 floor=%4%3 ratio=%5")
        .arg(name, -28)
        .arg(ours, 0, 'f', 2)
        .arg(unit)
        .arg(floor, 0, 'f', 2)
        .arg(floor > 0 ? ours / floor : 0, 0, 'f', 3);
}

QString verdict(double value, double target)
{
    return value <= target ? QStringLiteral("PASS") : QStringLiteral("MISS");
}

} // namespace

namespace {

QStringList g_asked;

// A line is printed only for a measure that was asked for.
bool asked(const QString& measure)
{
    if (g_asked.isEmpty())
        return true;
    for (const QString& prefix : std::as_const(g_asked)) {
        if (measure.startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

void askFor(const QStringList& prefixes)
{
    g_asked = prefixes;
}

bool groupAsked(const QString& group)
{
    if (g_asked.isEmpty())
        return true;
    for (const QString& prefix : std::as_const(g_asked)) {
        if (group.startsWith(prefix) || prefix.startsWith(group))
            return true;
    }
    return false;
}

void report(const QString& name, double ours, double floor, double target, const QString& unit)
{
    if (!asked(name))
        return;
    const double ratio = floor > 0 ? ours / floor : 0;
    QTextStream(stdout)
        << againstFloor(name, ours, floor, unit)
        << QString(" target<=%1 %2\n").arg(target, 0, 'f', 2).arg(verdict(ratio, target));
}

void reportAgainst(const QString& name, double ours, double floor, double target,
                   const QString& unit)
{
    if (!asked(name))
        return;
    QTextStream(stdout)
        << againstFloor(name, ours, floor, unit)
        << QString(" target<=%1%2 %3\n").arg(target, 0, 'f', 2).arg(unit, verdict(ours, target));
}

void reportContext(const QString& name, double ours, double floor, const QString& unit)
{
    if (!asked(name))
        return;
    QTextStream(stdout) << againstFloor(name, ours, floor, unit) << " target=none\n";
}

void reportValue(const QString& name, double value, double target, const QString& unit)
{
    if (!asked(name))
        return;
    QTextStream(stdout) << QString("%1 value=%2%3 target<=%4%3 %5\n")
                               .arg(name, -28)
                               .arg(value, 0, 'f', 2)
                               .arg(unit)
                               .arg(target, 0, 'f', 2)
                               .arg(verdict(value, target));
}

} // namespace bench
