// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryFile.h"
#include "tests/support/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>


using namespace zorbelt;
using zorbelt::test::Catalogue;

class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    // A save killed at any moment leaves the entry as the old text or the new one, never empty
    // or torn.
    void killedSavesLeaveOneWholeText()
    {
        constexpr int kKills = 200;
        constexpr qsizetype kSize = 1 << 20;
        Catalogue c;
        const QString path = joinPath(c.root(), "e.Node");
        writeEntryText(path, QString(kSize, u'a'), kHostEncoding);
        const QByteArray a = QByteArray(kSize, 'a') + "\r\n";
        const QByteArray b = QByteArray(kSize, 'b') + "\r\n";
        QRandomGenerator random(20261213);
        int sawA = 0;
        int sawB = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess saver;
            saver.start(QCoreApplication::applicationDirPath() + "/crash_saver",
                        {path, QString::number(kSize)});
            QVERIFY(saver.waitForReadyRead(10000));
            QTest::qSleep(int(random.bounded(1, 25)));
            saver.kill(); // SIGKILL, or TerminateProcess: no chance to tidy up
            QVERIFY(saver.waitForFinished(10000));
            const QByteArray content = Catalogue::read(path);
            QVERIFY2(content == a || content == b,
                     qPrintable(QString("kill %1 left %2 bytes").arg(kill).arg(content.size())));
            (content == a ? sawA : sawB) += 1;
        }
        qInfo("%d kills: %d left the first text, %d the second", kKills, sawA, sawB);
        // Whatever a kill left behind, the next save there clears: no list shows such a file,
        // so none may stay to keep the branch from being removed.
        writeEntryText(path, "after", kHostEncoding);
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"e.Node"});
        // Both texts turned up, so the kills did land in the middle of the saving.
        QVERIFY(sawA > 0 && sawB > 0);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
