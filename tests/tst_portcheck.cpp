// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <unistd.h>

namespace {

struct Run
{
    int exitCode;
    QString out;
    QString err;
};

Run runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/Kelvorn.exe", arguments);
    tool.waitForFinished(30000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLatin1(tool.readAllStandardOutput()),
            QString::fromLatin1(tool.readAllStandardError())};
}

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
        if (::geteuid() != 0 || QStandardPaths::findExecutable("nft").isEmpty())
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
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("not a number") << QStringList{"http"};
        QTest::newRow("port zero") << QStringList{"0"};
        QTest::newRow("port too large") << QStringList{"65536"};
        QTest::newRow("reversed range") << QStringList{"90-80"};
        QTest::newRow("shell syntax") << QStringList{"80;", "touch", "x"};
        QTest::newRow("empty list item") << QStringList{"80,"};
        QTest::newRow("timeout without a number") << QStringList{"--timeout", "80"};
        QTest::newRow("timeout not a number") << QStringList{"--timeout", "soon", "80"};
        QTest::newRow("timeout zero") << QStringList{"--timeout", "0", "80"};
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        const Run run = runTool(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("usage:"));
    }

private:
    QTcpServer m_server;
};

QTEST_GUILESS_MAIN(TestPortCheck)
#include "tst_portcheck.moc"
