// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HostUser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#ifndef Q_OS_WIN
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <linux/capability.h>
#endif

using zorbelt::test::runAsRoot;

namespace {

struct Run
{
    int exitCode;
    QString out;
    QString err;
};

#ifndef Q_OS_WIN
// The tool is left only this many descriptors, and cannot raise the limit (root gives up the
// right to): it may have connects in flight for 32 ports at most.
constexpr rlim_t kFewDescriptors = 40;
// The exit status of a tool that could not be held to the limit.
constexpr int kNoLimit = 77;

#endif

// leftOpen: how many descriptors the starting program leaves open in the tool (a careless
// parent's), which take from the few it may have without it knowing.
void startTool(QProcess& tool, const QStringList& arguments, bool fewDescriptors = false,
               int leftOpen = 0)
{
#ifdef Q_OS_WIN
    Q_UNUSED(fewDescriptors);
    Q_UNUSED(leftOpen);
#else
    if (fewDescriptors) {
        tool.setChildProcessModifier([leftOpen] {
            const rlimit few{kFewDescriptors, kFewDescriptors};
            if (setrlimit(RLIMIT_NOFILE, &few) != 0 ||
                (runAsRoot() && prctl(PR_CAPBSET_DROP, CAP_SYS_RESOURCE, 0, 0, 0) != 0))
                ::_exit(kNoLimit);
            for (int i = 0; i < leftOpen; ++i)
                ::open("/dev/null", O_RDONLY); // inherited across exec
        });
    }
#endif
    tool.start(QCoreApplication::applicationDirPath() + "/Kelvorn.exe", arguments);
}

Run finish(QProcess& tool)
{
    tool.waitForFinished(30000);
    Run run{tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLatin1(tool.readAllStandardOutput()),
            QString::fromLatin1(tool.readAllStandardError())};
#ifdef Q_OS_WIN
    // A Windows console program ends its lines with CR LF; the report is the same.
    run.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    run.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return run;
}

Run runTool(const QStringList& arguments, bool fewDescriptors = false, int leftOpen = 0)
{
    QProcess tool;
    startTool(tool, arguments, fewDescriptors, leftOpen);
    return finish(tool);
}

#ifndef Q_OS_WIN
/// A loopback port that answers late: its listener's queue is full, so the kernel drops a
/// connect's first SYN, and the client sends it again a second later. Once the queue has room
/// (answer()), that second SYN is answered.
class LatePeer
{
public:
    LatePeer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // A queue of one, taken by a connection of the test's own.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_listener, 0) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(m_filler, reinterpret_cast<sockaddr*>(&address), length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~LatePeer()
    {
        for (const int fd : {m_listener, m_filler, m_accepted})
            if (fd >= 0)
                close(fd);
    }
    LatePeer(const LatePeer&) = delete;
    LatePeer& operator=(const LatePeer&) = delete;

    /// 0 where the peer could not be made.
    quint16 port() const { return m_port; }
    void answer() { m_accepted = accept(m_listener, nullptr, nullptr); }

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_accepted = -1;
    quint16 m_port = 0;
};

#endif

/// A loopback port nobody listens on: bound once by the test, then closed.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class TestPortCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_server.listen(QHostAddress::LocalHost)); }

    void forms_data()
    {
        const QString open = QString::number(m_server.serverPort());
        const QString closed = QString::number(closedPort());
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("report");
        QTest::newRow("PORT open") << QStringList{open} << "127.0.0.1:" + open + " open\n";
        QTest::newRow("PORT closed") << QStringList{closed} << "127.0.0.1:" + closed + " closed\n";
        QTest::newRow("HOST PORT") << QStringList{"127.0.0.1", open} << "127.0.0.1:" + open + " open\n";
        QTest::newRow("HOST:PORT") << QStringList{"localhost:" + open} << "localhost:" + open + " open\n";
        QTest::newRow("comma list")
            << QStringList{closed + "," + open}
            << "127.0.0.1:" + closed + " closed\n127.0.0.1:" + open + " open\n";
        // The timeout takes exactly the word after it; the rest reads as without it.
        QTest::newRow("timeout, PORT") << QStringList{"--timeout", "250", open} << "127.0.0.1:" + open + " open\n";
        QTest::newRow("timeout, HOST PORT")
            << QStringList{"--timeout", "250", "localhost", closed} << "localhost:" + closed + " closed\n";
    }
    void forms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, report);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, report);
    }

    void rangeReportsEveryPortInOrder()
    {
        const int open = m_server.serverPort();
        const int first = std::max(1, open - 20);
        const int last = std::min(65535, open + 20);
        const Run run = runTool({QString("%1-%2").arg(first).arg(last)});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), last - first + 1);
        for (int port = first; port <= last; ++port) {
            const QString line = lines[port - first];
            QVERIFY2(line.startsWith(QString("127.0.0.1:%1 ").arg(port)), qPrintable(line));
            if (port == open)
                QCOMPARE(line, QString("127.0.0.1:%1 open").arg(port));
        }
    }

    // A host that answers nothing on any port: every port of the whole range is reported, in
    // order, as no answer. Needs root for the firewall rule that makes loopback silent.
    void silentHostReportsEveryPort()
    {
#ifdef Q_OS_WIN
        QSKIP("nftables makes a loopback address silent on Linux only");
#else
        if (!runAsRoot() || QStandardPaths::findExecutable("nft").isEmpty())
            QSKIP("needs root and nft to make a loopback address silent");
        auto nft = [](const QStringList& arguments) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start("nft", arguments);
            return process.waitForFinished(10000) && process.exitCode() == 0;
        };
        nft({"delete", "table", "inet", "zbtest"});
        if (!nft({"add", "table", "inet", "zbtest"}))
            QSKIP("nft cannot add a table here (no nf_tables in this kernel or container)");
        const auto cleanup = qScopeGuard([&] { nft({"delete", "table", "inet", "zbtest"}); });
        QVERIFY(nft({"add", "chain", "inet", "zbtest", "input", "{ type filter hook input priority 0; }"}));
        QVERIFY(nft({"add", "rule", "inet", "zbtest", "input", "ip", "daddr", "127.0.0.9", "tcp", "dport", "1-65535", "drop"}));
        const Run run = runTool({"--timeout", "100", "127.0.0.9", "1-65535"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 65535);
        for (int port = 1; port <= 65535; port += 4681)
            QCOMPARE(lines[port - 1], QString("127.0.0.9:%1 no answer").arg(port));
        QCOMPARE(lines.last(), QStringLiteral("127.0.0.9:65535 no answer"));
#endif
    }

    // Each connect has its own deadline. With 32 in flight, 31 ports that never answer and one
    // that answers after a second hold the window; the last port goes out when that one answers
    // and itself answers a second later: after the silent ones' deadline, within its own.
    void aLaterConnectKeepsItsOwnDeadline()
    {
#ifdef Q_OS_WIN
        QSKIP("its late peer is a full listen queue of the Linux kernel, and its limit an rlimit");
#else
        std::vector<std::unique_ptr<LatePeer>> peers;
        QStringList ports;
        for (int i = 0; i < 33; ++i) {
            peers.push_back(std::make_unique<LatePeer>());
            QVERIFY(peers.back()->port() != 0);
            ports.append(QString::number(peers.back()->port()));
        }
        LatePeer& first = *peers[31];
        LatePeer& last = *peers[32];
        QProcess tool;
        QElapsedTimer clock;
        clock.start();
        startTool(tool, {"--timeout", "1500", "127.0.0.1", ports.join(u',')}, true);
        // The first late port's SYN again at about 1 s finds room; the last port's first SYN,
        // at about the same time, finds none, and its second, at about 2 s, finds room.
        QTest::qWait(500);
        first.answer();
        QTest::qWait(1400 - int(clock.elapsed()));
        last.answer();
        const Run run = finish(tool);
        if (run.exitCode == kNoLimit)
            QSKIP("the tool cannot be held to a descriptor limit here");
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 33);
        for (int i = 0; i < 31; ++i)
            QCOMPARE(lines[i], "127.0.0.1:" + ports[i] + " no answer");
        QCOMPARE(lines[31], "127.0.0.1:" + ports[31] + " open");
        QCOMPARE(lines[32], "127.0.0.1:" + ports[32] + " open");
#endif
    }

    // Each port's line is out as soon as it and every port before it are decided: a reader sees
    // the answered ports while a later one still waits, and never a port before its turn.
    void linesComeOutAsTheyAreDecided()
    {
#ifdef Q_OS_WIN
        QSKIP("its late peer is a full listen queue of the Linux kernel");
#else
        LatePeer late;
        QVERIFY(late.port() != 0);
        const QString open = QString::number(m_server.serverPort());
        const QString closed = QString::number(closedPort());
        const QString lateText = QString::number(late.port());
        QProcess tool;
        startTool(tool, {"--timeout", "5000", "127.0.0.1", open + ',' + closed + ',' + lateText + ',' + open});
        QVERIFY(tool.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        QByteArray out;
        while (out.count('\n') < 2 && clock.elapsed() < 3000) {
            tool.waitForReadyRead(100);
            out += tool.readAllStandardOutput();
        }
        QCOMPARE(out, QByteArray("127.0.0.1:" + open.toLatin1() + " open\n127.0.0.1:" +
                                 closed.toLatin1() + " closed\n"));
        QCOMPARE(tool.state(), QProcess::Running); // the late port holds the rest back
        late.answer();
        const Run run = finish(tool);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, "127.0.0.1:" + lateText + " open\n127.0.0.1:" + open + " open\n");
#endif
    }

    // More ports than descriptors: each waits for one, and none is reported unanswered for want
    // of it, even when the starting program left some of the few open in the tool.
    void fewDescriptorsStillCheckEveryPort_data()
    {
        QTest::addColumn<int>("leftOpen");
        QTest::newRow("all the tool's own") << 0;
        QTest::newRow("20 left open by the parent") << 20;
    }
    void fewDescriptorsStillCheckEveryPort()
    {
#ifdef Q_OS_WIN
        QSKIP("the open-file limit is an rlimit of POSIX hosts");
#else
        QFETCH(int, leftOpen);
        const int open = m_server.serverPort();
        const int first = std::max(1, open - 150);
        const int last = std::min(65535, first + 300);
        const Run run = runTool({QString("%1-%2").arg(first).arg(last)}, true, leftOpen);
        if (run.exitCode == kNoLimit)
            QSKIP("the tool cannot be held to a descriptor limit here");
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), last - first + 1);
        QCOMPARE(lines.filter(" no answer").size(), 0);
        QVERIFY(lines.contains(QString("127.0.0.1:%1 open").arg(open)));
#endif
    }

    // A wrong whole gets the usage; a part out of its bounds is said alone, in one line the
    // window shows as it stands.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        const QString usage = "usage:";
        const QString ports = "Kelvorn.exe: the ports are numbers from 1 to 65535";
        const QString timeout = "Kelvorn.exe: the timeout is 1 to 60000 milliseconds, not ";
        QTest::newRow("none") << QStringList{} << usage;
        QTest::newRow("shell syntax") << QStringList{"80;", "touch", "x"} << usage;
        QTest::newRow("timeout without a number") << QStringList{"--timeout", "80"} << usage;
        QTest::newRow("not a number") << QStringList{"http"} << ports;
        QTest::newRow("port zero") << QStringList{"0"} << ports;
        QTest::newRow("port too large") << QStringList{"65536"} << ports;
        QTest::newRow("reversed range") << QStringList{"90-80"} << ports;
        QTest::newRow("empty list item") << QStringList{"80,"} << ports;
        QTest::newRow("timeout not a number") << QStringList{"--timeout", "soon", "80"}
                                              << timeout + "soon";
        QTest::newRow("timeout zero") << QStringList{"--timeout", "0", "80"} << timeout + "0";
        QTest::newRow("timeout over the limit") << QStringList{"--timeout", "90000", "80"}
                                                << timeout + "90000";
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
        if (said != "usage:")
            QCOMPARE(run.err.count(u'\n'), 1);
    }

private:
    QTcpServer m_server;
};

QTEST_GUILESS_MAIN(TestPortCheck)
#include "tst_portcheck.moc"
