// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryReader.h"
#include "store/Failure.h"
#include "store/ValueForm.h"

#include <QDirIterator>
#include <QTest>

using namespace zorbelt;

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("zero length") << QByteArray() << QStringList{};
        QTest::newRow("CR LF only") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("new entry") << QByteArray("[New]\r\n") << QStringList{"[New]"};
        QTest::newRow("a, b, blank line") << QByteArray("a\r\nb\r\n\r\n") << QStringList{"a", "b", ""};
        QTest::newRow("comma-space pair") << QByteArray("a, b\r\n") << QStringList{"a", "b"};
        QTest::newRow("quoted comma") << QByteArray("\"x, y\"\r\n") << QStringList{"x, y"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("LF line ends") << QByteArray("a\nb\n\n") << QStringList{"a", "b", ""};
        QTest::newRow("CR line ends") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("blank line in the middle") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("leading spaces skipped") << QByteArray("   a\r\n") << QStringList{"a"};
        QTest::newRow("trailing blanks kept") << QByteArray("a  \r\n") << QStringList{"a  "};
        QTest::newRow("spaces then line end") << QByteArray("  \r\n") << QStringList{""};
        QTest::newRow("comma ends a line") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("trailing comma at end of file") << QByteArray("a,") << QStringList{"a"};
        QTest::newRow("quote inside unquoted item") << QByteArray("a\"b\r\n") << QStringList{"a\"b"};
        QTest::newRow("text after closing quote dropped") << QByteArray("\"x\"yz,w\r\n") << QStringList{"x", "w"};
        QTest::newRow("unterminated quote runs to the end") << QByteArray("\"abc") << QStringList{"abc"};
        QTest::newRow("quoted item over a line end") << QByteArray("\"a\r\nb\"\r\n") << QStringList{"a\r\nb"};
        QTest::newRow("quoted empty") << QByteArray("\"\"\r\n") << QStringList{""};
        QTest::newRow("spaced quoted") << QByteArray("  \" x \"  \r\n") << QStringList{" x "};
        QTest::newRow("code page bytes") << QByteArray("\x80\xE9\r\n") << QStringList{QString::fromUtf16(u"\u20AC\u00E9")};
        QTest::newRow("NUL byte") << QByteArray("a\0b\r\n", 5) << QStringList{QString(QChar(u'a')) + QChar(0) + QChar(u'b')};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QCOMPARE(parseItems(bytes), items);
    }

    // The demo catalogue's links each name one target: an unquoted comma would leave only the
    // last piece of it.
    void demoLinksHoldOneTarget()
    {
        QDirIterator it(ZORBELT_EXAMPLES_DIR "/Database", {"*.Link.*"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int links = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QCOMPARE(readItems(path).size(), 1);
            ++links;
        }
        QVERIFY(links > 0);
    }

    // Each value of the box either comes back from the file exactly as it was, or is refused as
    // a whole; a plain value keeps its characters.
    void valueLinesReadBack_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::newRow("plain") << QStringList{"apple", "pear "} << "apple\r\npear \r\n";
        QTest::newRow("comma") << QStringList{"Smith, John"} << "\"Smith, John\"\r\n";
        QTest::newRow("leading blanks") << QStringList{"  two"} << "\"  two\"\r\n";
        QTest::newRow("only blanks") << QStringList{"   "} << "\"   \"\r\n";
        QTest::newRow("quote inside plain") << QStringList{"5\" disk"} << "5\" disk\r\n";
        QTest::newRow("empty lines") << QStringList{"", "a", ""} << "\r\na\r\n\r\n";
        QTest::newRow("leading quote") << QStringList{"ok", "\"x\""} << "";
        QTest::newRow("comma and quote") << QStringList{"a, \"b\""} << "";
    }
    void valueLinesReadBack()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, written);
        const QString text = values.join("\r\n");
        QString saved;
        try {
            saved = valueTextForSaving(text);
        } catch (const Failure& failure) {
            QVERIFY2(written.isEmpty(), qPrintable(failure.description()));
            // The message names the line that cannot be held.
            const int line = int(std::find_if(values.begin(), values.end(), [](const QString& v) {
                                     return valueForm(v) == ValueForm::Impossible;
                                 }) - values.begin()) + 1;
            QVERIFY(failure.description().startsWith(QString("Line %1 ").arg(line)));
            return;
        }
        QVERIFY2(!written.isEmpty(), "a value no form can hold was not refused");
        QCOMPARE(saved + "\r\n", written);
        QCOMPARE(parseItems((saved + "\r\n").toLatin1()), values);
    }

    void targetsReadBackWhole_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain path") << "/tmp/notes.txt" << true;
        QTest::newRow("comma list") << "80,443" << true;
        QTest::newRow("leading blank") << " x" << true;
        QTest::newRow("comma and quote") << "echo \"a, b\"" << false;
    }
    void targetsReadBackWhole()
    {
        QFETCH(QString, target);
        QFETCH(bool, storable);
        try {
            const QString saved = targetTextForSaving(target);
            QVERIFY(storable);
            QCOMPARE(parseItems((saved + "\r\n").toLatin1()), QStringList{target});
        } catch (const Failure&) {
            QVERIFY(!storable);
        }
    }
};

QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
