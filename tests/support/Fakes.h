// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles for the interfaces the links reach the host through.

#include "links/Clock.h"
#include "links/CommandLauncher.h"
#include "links/SettingsLookup.h"
#include "store/Failure.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

namespace zorbelt::test {

/// Reads advance by a fixed step, so a load meets the time limit after a known number of reads.
class FakeClock : public Clock
{
public:
    double now = 100.0;
    /// Each reading is this much later than the one before.
    double step = 0.0;
    /// Each reading after the first is this much later than the first, however many are taken:
    /// a load that takes exactly this long.
    double after = 0.0;
    double seconds() override
    {
        const double t = now + (read ? after : 0.0);
        read = true;
        now += step;
        return t;
    }

private:
    bool read = false;
};

/// Records every command line; taskFinished says true after `waitsPerTask` calls, running
/// `onFinish` (which may write a capture file) just before.
class FakeLauncher : public CommandLauncher
{
public:
    QList<CommandLine> launched;
    int waitsPerTask = 3;
    int finishedCalls = 0;
    bool refuse = false;
    /// What taskFailure says of every task: empty for one that succeeded.
    QString failure;
    std::function<void(const CommandLine&)> onFinish;

    TaskId launch(const CommandLine& command) override
    {
        if (refuse)
            throw Failure(QStringLiteral("refused"));
        launched.append(command);
        m_left = waitsPerTask;
        return launched.size();
    }
    QString taskFailure(TaskId) override { return failure; }
    bool taskFinished(TaskId) override
    {
        ++finishedCalls;
        if (--m_left > 0)
            return false;
        if (onFinish)
            onFinish(launched.last());
        return true;
    }

private:
    int m_left = 0;
};

class FakeSettings : public SettingsLookup
{
public:
    QMap<QString, QString> values; ///< "application|section|key" -> text
    QString getSetting(const QString& application, const QString& section,
                       const QString& key) override
    {
        const QString name = application + u'|' + section + u'|' + key;
        if (!values.contains(name))
            throw Failure(QStringLiteral("no such setting"));
        return values.value(name);
    }
};

} // namespace zorbelt::test
