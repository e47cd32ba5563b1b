// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CodePage.h"

#include <QTest>

using namespace zorbelt;

class TestCodePage : public QObject
{
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decodeCodePage(all);
        QCOMPARE(text.size(), 256);
        QByteArray back;
        QVERIFY(encodeCodePage(text, back));
        QCOMPARE(back, all);
    }

    void knownCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("euro") << QByteArray("\x80") << QString(QChar(0x20AC));
        QTest::newRow("curly quotes") << QByteArray("\x93x\x94") << QString::fromUtf16(u"\u201Cx\u201D");
        QTest::newRow("latin-1 half") << QByteArray("\xE9\xFF") << QString::fromUtf16(u"\u00E9\u00FF");
        QTest::newRow("undefined byte keeps its value") << QByteArray("\x81") << QString(QChar(0x81));
    }
    void knownCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeCodePage(bytes), text);
        QByteArray back;
        QVERIFY(encodeCodePage(text, back));
        QCOMPARE(back, bytes);
    }

    // What the code page cannot hold is never replaced: the encoder says no and adds nothing.
    void unrepresentableCharacterIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("greek") << QString::fromUtf16(u"ok \u03A9");
        QTest::newRow("C1 control whose byte is the euro") << QString(QChar(0x80));
        QTest::newRow("outside the BMP") << QString::fromUcs4(U"a\U0001F600");
    }
    void unrepresentableCharacterIsRefused()
    {
        QFETCH(QString, text);
        QByteArray out("kept");
        QVERIFY(!encodeCodePage(text, out));
        QCOMPARE(out, QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
