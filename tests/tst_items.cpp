#include "Items.h"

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
        QCOMPARE(ParseItems(bytes), items);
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
            QCOMPARE(ReadItems(path).size(), 1);
            ++links;
        }
        QVERIFY(links > 0);
    }

    void readsBackAsOneItem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("one");
        QTest::newRow("plain path") << "/tmp/notes.txt" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("comma") << "a,b" << false;
        QTest::newRow("leading space") << " a" << false;
        QTest::newRow("quoted text") << "\"a\"" << false;
    }
    void readsBackAsOneItem()
    {
        QFETCH(QString, text);
        QFETCH(bool, one);
        QCOMPARE(ReadsBackAsOneItem(text), one);
    }
};

QTEST_GUILESS_MAIN(TestItems)
#include "tst_items.moc"
