// SPDX-License-Identifier: GPL-3.0-or-later
// Long work beside the window: a command's run shows its lines as they come, the window takes
// input meanwhile, and every way of stopping it ends the run and everything it started.
#include "tests/support/Catalogue.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/DirList.h"
#include "window/LinkView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <csignal>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// A stand-in for the port-check tool: says which target it got, then waits long (as a check of
// a silent range does), with a child of its own; both leave their process ids behind.
const QByteArray kSlowTool = "#!/bin/sh\n"
                             "echo $$ > \"$(dirname \"$0\")/tool.pid\"\n"
                             "echo \"first $*\"\n"
                             "sleep 30 &\n"
                             "echo $! > \"$(dirname \"$0\")/child.pid\"\n"
                             "wait\n"
                             "echo never\n";

// Alive, not merely unreaped: a killed process's entry stays until its parent (or, for an
// orphan, whoever adopts it) collects it.
bool alive(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && line.mid(end + 2, 1) != "Z";
}

} // namespace

class TestWindowRun : public WindowTest
{
    Q_OBJECT

    const BrowserState& state() { return m_window->browser().state(); }
    QString program(const QString& name) { return joinPath(m_catalogue->program(), name); }
    qint64 pidIn(const QString& name) { return Catalogue::read(program(name)).trimmed().toLongLong(); }
    LinkView* view() { return control<LinkView>("xValue"); }

    // Opens the slow port link and waits for its first line.
    void startSlowRun()
    {
        click("PortLink");
        openEntry("Slow.Link.Port");
        QTRY_VERIFY(shownValueText(m_window.get()).startsWith("first 80-81"));
        QTRY_VERIFY(pidIn("child.pid") > 0);
        QVERIFY(state().running);
    }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        const QString tool = Catalogue::write(program("Kelvorn.exe"), kSlowTool);
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        m_catalogue->put("Slow.Link.Port", "80-81\r\n");
        m_catalogue->put("Other.Link.Port", "82\r\n");
        m_catalogue->put("Contacts/Anna.Node", "Anna\r\n");
        startWindow();
    }
    void cleanup()
    {
        for (const char* name : {"tool.pid", "child.pid"}) {
            if (const qint64 pid = pidIn(name); alive(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
        closeWindow();
    }

    // The window takes input while the run goes: the view shows the line the tool wrote, says
    // how far the check is, greyed, and Refresh reads Stop.
    void linesShowWhileTheWindowTakesInput()
    {
        startSlowRun();
        QCOMPARE(control<QPushButton>("Freshen")->text().remove(u'&'), QStringLiteral("Stop"));
        QTRY_COMPARE(view()->note(), QStringLiteral("Checking ports: 1 of 2 done\u2026"));
        auto* name = control<QLineEdit>("FN");
        name->setFocus();
        QTest::keyClicks(name, "typed");
        QCOMPARE(name->text(), QStringLiteral("Slow.Link.Porttyped"));
        QVERIFY(clickRow(control<DirList>("Dir"), "Contacts", true));
        QCOMPARE(state().dirPath, joinPath(m_catalogue->root(), "Contacts"));
        QVERIFY(state().running);
        QVERIFY(alive(pidIn("tool.pid")));
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("first 80-81\n"));
    }

    // Every way of stopping ends the tool and its child within half a second; the view keeps
    // what came and says it was stopped, and Temp.txt holds what came.
    void everyWayStops_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the Stop button") << "button";
        QTest::newRow("F5") << "f5";
        QTest::newRow("opening another entry") << "open";
        QTest::newRow("choosing another kind") << "kind";
        QTest::newRow("closing the window") << "close";
    }
    void everyWayStops()
    {
        QFETCH(QString, how);
        startSlowRun();
        const qint64 tool = pidIn("tool.pid");
        const qint64 child = pidIn("child.pid");
        QVERIFY(alive(tool) && alive(child));
        QElapsedTimer clock;
        clock.start();
        if (how == "escape")
            QTest::keyClick(control<QListView>("File"), Qt::Key_Escape);
        else if (how == "button")
            click("Freshen");
        else if (how == "f5")
            QTest::keyClick(m_window.get(), Qt::Key_F5);
        else if (how == "open")
            openEntry("Other.Link.Port");
        else if (how == "kind")
            click("ValueNode");
        else
            QVERIFY(m_window->close());
        while ((alive(tool) || alive(child)) && clock.elapsed() < 500)
            QTest::qWait(10);
        QVERIFY2(!alive(tool) && !alive(child), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(Catalogue::read(joinPath(m_catalogue->program(), "Temp.txt")).startsWith("first"));
        if (how == "escape" || how == "button" || how == "f5") {
            QVERIFY(!state().running);
            QCOMPARE(shownValueText(m_window.get()), QStringLiteral("first 80-81\n"));
            QVERIFY(view()->note().startsWith("Stopped"));
            QCOMPARE(control<QPushButton>("Freshen")->text().remove(u'&'), QStringLiteral("Refresh"));
        }
        if (how == "open") { // the new run is the other entry's, showing its own output
            QTRY_VERIFY(shownValueText(m_window.get()).startsWith("first 82"));
        }
    }

    // Two windows on one program folder refreshing at once each show their own run's output.
    void twoWindowsEachSeeTheirOwn()
    {
        const QString tool = Catalogue::write(
            program("Kelvorn.exe"), "#!/bin/sh\necho \"start $*\"\nsleep 1\necho \"end $*\"\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        m_catalogue->put("One.Link.Port", "1111\r\n");
        m_catalogue->put("Two.Link.Port", "2222\r\n");
        Host otherHost(m_catalogue->program());
        Window other(otherHost.services());
        QVERIFY(other.start());
        other.show();
        click("PortLink");
        QTest::mouseClick(controlOf<QAbstractButton>(&other, "PortLink"), Qt::LeftButton);
        openEntry("One.Link.Port");
        QVERIFY(clickRow(controlOf<QListView>(&other, "File"), "Two.Link.Port", true));
        QVERIFY(state().running && other.browser().state().running);
        QTRY_VERIFY(!state().running && !other.browser().state().running);
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("start 1111\nend 1111\n"));
        QCOMPARE(shownValueText(&other), QStringLiteral("start 2222\nend 2222\n"));
    }

    // A file link whose file does not end (a pipe whose writer is silent) loads beside the
    // window: the window takes input, Refresh reads Stop, and Escape ends the load at once,
    // keeping what came.
    void aSlowLoadGoesOnBesideTheWindow()
    {
        const QString fifo = joinPath(m_catalogue->temp(), "pipe");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        // One line, then silence, the pipe held open; the shell becomes the sleep, so ending the
        // writer leaves nothing running.
        QProcess writer;
        writer.start("/bin/sh", {"-c", "exec > '" + fifo + "'; echo first; exec sleep 30"});
        QVERIFY(writer.waitForStarted());
        m_catalogue->put("Pipe.Link.File", fifo.toUtf8() + "\r\n");
        click("ValueNode");
        click("FileLink");
        openEntry("Pipe.Link.File");
        QVERIFY(state().running);
        QCOMPARE(control<QPushButton>("Freshen")->text().remove(u'&'), QStringLiteral("Stop"));
        QCOMPARE(control<QPushButton>("Freshen")->accessibleName(), QStringLiteral("Stop"));
        QVERIFY(view()->note().startsWith("Loading"));
        auto* name = control<QLineEdit>("FN");
        name->setFocus();
        QTest::keyClicks(name, "x");
        QCOMPARE(name->text(), QStringLiteral("Pipe.Link.Filex"));
        QTest::qWait(300); // the line has come by now
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(control<QListView>("File"), Qt::Key_Escape);
        QVERIFY(!state().running);
        QCOMPARE(control<QPushButton>("Freshen")->accessibleName(), QStringLiteral("Refresh"));
        // Stopping never waits on the reader: it notices between its short waits, or is left.
        QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("first\n"));
        QVERIFY(view()->note().startsWith("Stopped"));
        writer.kill();
        writer.waitForFinished();
    }

    // The real window watches a run as a terminal does: its newest lines in sight while it runs,
    // the place the user scrolled to kept, and kept again when the run ends.
    void theWindowFollowsARunAsATerminalDoes()
    {
        const QString tool = Catalogue::write(
            program("Kelvorn.exe"),
            "#!/bin/sh\nseq 1 3000\nwhile [ ! -e \"$(dirname \"$0\")/go\" ]; do sleep 0.05; done\n"
            "seq 3001 3200\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        click("PortLink");
        openEntry("Other.Link.Port");
        QTRY_COMPARE(view()->lines() ? view()->lines()->lineCount() : 0, qint64(3000));
        QVERIFY(state().running);
        // The view takes in what its lines read at the next turn of the event loop.
        QTRY_COMPARE(view()->firstShownLine() + view()->shownLineCount(), qint64(3000));
        const qint64 put = view()->firstShownLine() - 500;
        view()->verticalScrollBar()->setValue(int(put)); // the user scrolls up
        Catalogue::write(program("go"), "");
        QTRY_VERIFY(!state().running);
        QTRY_COMPARE(view()->lines()->lineCount(), qint64(3200));
        QCOMPARE(view()->firstShownLine(), put);
    }

    // A finished run's view is that run's: rewriting Temp.txt afterwards changes nothing shown.
    void aFinishedRunKeepsItsLines()
    {
        const QString tool = Catalogue::write(program("Kelvorn.exe"), "#!/bin/sh\necho \"done $*\"\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        click("PortLink");
        openEntry("Other.Link.Port");
        QTRY_VERIFY(!state().running);
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("done 82\n"));
        Catalogue::write(program("Temp.txt"), "someone else's\nlines\n"); // in place
        view()->viewport()->repaint(); // a paint follows a file that changed
        QTest::qWait(100);
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("done 82\n"));
    }

    // A run that fails leaves its output as Temp.txt too, and says why.
    void aFailedRunLeavesItsOutput()
    {
        const QString tool = Catalogue::write(
            program("Kelvorn.exe"), "#!/bin/sh\necho partial\necho 'host down' >&2\nexit 3\n");
        QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeOwner);
        click("PortLink");
        openEntry("Other.Link.Port");
        QTRY_VERIFY(!state().running);
        QCOMPARE(Catalogue::read(program("Temp.txt")), QByteArray("partial\n"));
        QCOMPARE(view()->note(), QStringLiteral("host down"));
        QCOMPARE(QDir(m_catalogue->program()).entryList(QDir::Hidden | QDir::Files).filter(".running"),
                 QStringList());
    }
};

QTEST_MAIN(TestWindowRun)
#include "tst_windowrun.moc"
