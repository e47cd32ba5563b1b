// SPDX-License-Identifier: GPL-3.0-or-later
// Entries in UTF-8 and in Windows-1252 alike: what opens, what an unchanged save writes back (the
// same bytes), and what an edit writes.
#include "store/EntryReader.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/Metatypes.h"

#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestEncoding : public QObject
{
    Q_OBJECT

private slots:
    void openAndSaveUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB\r\n\xE6\x9D\xB1\xE4\xBA\xAC\r\n")
                               << QStringList{QString::fromUtf16(u"Zo\u00EB"), QString::fromUtf16(u"\u6771\u4EAC")}
                               << TextEncoding::Utf8;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n")
                                         << QStringList{QString::fromUtf16(u"\u0141\u00F3d\u017A")}
                                         << TextEncoding::Utf8WithMark;
        QTest::newRow("mark, then ASCII") << QByteArray("\xEF\xBB\xBFplain\r\n") << QStringList{"plain"}
                                          << TextEncoding::Utf8WithMark;
        QTest::newRow("Windows-1252 high bytes") << QByteArray("\x80\xE9\xFF\r\n\x93q\x94\r\n")
                                                 << QStringList{QString::fromUtf16(u"\u20AC\u00E9\u00FF"), QString::fromUtf16(u"\u201Cq\u201D")}
                                                 << TextEncoding::Windows1252;
        // "Ã©" in Windows-1252 is "é" in UTF-8: UTF-8 wins, as it is far likelier.
        QTest::newRow("Windows-1252 that is valid UTF-8") << QByteArray("\xC3\xA9\r\n")
                                                          << QStringList{QString::fromUtf16(u"\u00E9")}
                                                          << TextEncoding::Utf8;
        QTest::newRow("invalid UTF-8") << QByteArray("\xC3(\r\n") << QStringList{QString::fromUtf16(u"\u00C3(")}
                                       << TextEncoding::Windows1252;
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF\r\n") << QStringList{QString::fromUtf16(u"\u00C0\u00AF")}
                                       << TextEncoding::Windows1252;
        QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80\r\n")
                                           << QStringList{QString::fromUtf16(u"\u00ED\u00A0\u20AC")}
                                           << TextEncoding::Windows1252;
        QTest::newRow("mark before invalid UTF-8") << QByteArray("\xEF\xBB\xBF\xFF\r\n")
                                                   << QStringList{QString::fromUtf16(u"\u00EF\u00BB\u00BF\u00FF")}
                                                   << TextEncoding::Windows1252;
        QTest::newRow("pure ASCII") << QByteArray("plain\r\n") << QStringList{"plain"} << kHostEncoding;
    }
    void openAndSaveUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QFETCH(TextEncoding, encoding);
        QCOMPARE(parseEntry(bytes).encoding, encoding);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", bytes);
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("e.Node");
        f.browser.openEntry();
        QCOMPARE(f.state().xValueText, items.join("\r\n") + "\r\n");
        f.browser.saveEntry();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), bytes);
    }

    // An edit keeps the file's encoding where it holds the new text; otherwise the whole entry
    // goes to UTF-8, and it always reopens as what was typed.
    void editedEntryKeepsItsEncodingWhereItCan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Windows-1252 keeps a character it holds")
            << QByteArray("\xE9\r\n") << QString::fromUtf16(u"\u00FC\u20AC") << QByteArray("\xFC\x80\r\n");
        QTest::newRow("Windows-1252 takes UTF-8 for what it cannot hold")
            << QByteArray("\xE9\r\n") << QString::fromUtf16(u"\u00E9\u6771") << QByteArray("\xC3\xA9\xE6\x9D\xB1\r\n");
        QTest::newRow("Windows-1252 text whose bytes would read as UTF-8")
            << QByteArray("\xE9\r\n") << QString::fromUtf16(u"\u00C3\u00A9") << QByteArray("\xC3\x83\xC2\xA9\r\n");
        QTest::newRow("Windows-1252 entry edited to plain ASCII")
            << QByteArray("\xE9\r\n") << "plain" << QByteArray("plain\r\n");
        QTest::newRow("UTF-8 stays UTF-8") << QByteArray("\xC3\xA9\r\n") << QString::fromUtf16(u"\u00FC") << QByteArray("\xC3\xBC\r\n");
        QTest::newRow("UTF-8 mark kept") << QByteArray("\xEF\xBB\xBFold\r\n") << "plain" << QByteArray("\xEF\xBB\xBFplain\r\n");
        QTest::newRow("text beginning with U+FEFF keeps it behind a mark")
            << QByteArray("\xC3\xA9\r\n") << QChar(0xFEFF) + QString("x") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\r\n");
        QTest::newRow("pure ASCII takes the host's encoding")
            << QByteArray("old\r\n") << QString::fromUtf16(u"\u00E9")
            << (kHostEncoding == TextEncoding::Utf8 ? QByteArray("\xC3\xA9\r\n") : QByteArray("\xE9\r\n"));
    }
    void editedEntryKeepsItsEncodingWhereItCan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        BrowserFixture f;
        const QString path = f.catalogue.put("e.Node", bytes);
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("e.Node");
        f.browser.openEntry();
        f.browser.setValueText(typed + "\r\n");
        f.browser.saveEntry();
        QVERIFY(f.view.failures.isEmpty());
        QCOMPARE(Catalogue::read(path), written);
        QCOMPARE(readItems(path), QStringList{typed});
        // A second edit of the same entry keeps what the first one wrote.
        f.browser.openEntry();
        f.browser.saveEntry();
        QCOMPARE(Catalogue::read(path), written);
    }

    // A file link's target names a file by its characters, whichever encoding the entry is in.
    void nonAsciiTargetsResolve_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("Windows-1252 entry") << TextEncoding::Windows1252;
        QTest::newRow("UTF-8 entry") << TextEncoding::Utf8;
    }
    void nonAsciiTargetsResolve()
    {
        QFETCH(TextEncoding, encoding);
        BrowserFixture f;
        const QString target = f.catalogue.temp() + QString::fromUtf16(u"/Zo\u00EB \u0141\u00F3d\u017A.txt");
        Catalogue::write(target, "found\r\n");
        const QString name = encoding == TextEncoding::Utf8 ? "u.Link.File" : "w.Link.File";
        // Windows-1252 cannot hold the Ł: its entry names a file with what it can.
        const QString stored = encoding == TextEncoding::Utf8
                                   ? target
                                   : f.catalogue.temp() + QString::fromUtf16(u"/Zo\u00EB.txt");
        if (encoding == TextEncoding::Windows1252)
            Catalogue::write(stored, "found\r\n");
        QByteArray bytes;
        if (encoding == TextEncoding::Utf8)
            bytes = stored.toUtf8();
        else
            bytes = stored.toLatin1();
        f.catalogue.put(name, bytes + "\r\n");
        QCOMPARE(parseEntry(bytes).encoding, encoding);
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.selectEntry(name);
        f.browser.openEntry();
        QCOMPARE(f.state().yValueText, stored);
        QCOMPARE(f.shownValue(), QStringLiteral("found\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
