#include "store/EntryKind.h"
#include "store/Locations.h"
#include "store/Names.h"
#include "store/Paths.h"

#include <QTest>

using namespace zorbelt;

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("link");
        QTest::newRow("Branch") << EntryKind::Branch << "Branch" << "." << "" << false;
        QTest::newRow("ValueNode") << EntryKind::ValueNode << "Value node" << "*.Node" << ".Node" << false;
        QTest::newRow("FileLink") << EntryKind::FileLink << "File link" << "*.Link.File" << ".Link.File" << true;
        QTest::newRow("EXELink") << EntryKind::EXELink << "DOS link" << "*.Link.DOS" << ".Link.DOS" << true;
        QTest::newRow("RegistryLink") << EntryKind::RegistryLink << "Registry link" << "*.Link.Registry" << ".Link.Registry" << true;
        QTest::newRow("DeviceLink") << EntryKind::DeviceLink << "Device link" << "*.Link.Device" << ".Link.Device" << true;
        QTest::newRow("PortLink") << EntryKind::PortLink << "Port link" << "*.Link.Port" << ".Link.Port" << true;
    }
    void kinds()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, pattern);
        QFETCH(QString, suffix);
        QFETCH(bool, link);
        QCOMPARE(kindCaption(kind), caption);
        QCOMPARE(kindPattern(kind), pattern);
        QCOMPARE(kindSuffix(kind), suffix);
        QCOMPARE(isLinkKind(kind), link);
    }

    void baseNameIsBeforeTheFirstDot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::newRow("no dot") << "Apples" << "Apples";
        QTest::newRow("two dots") << "a.b.Node" << "a";
        QTest::newRow("leading dot") << ".hidden" << "";
        QTest::newRow("empty") << "" << "";
    }
    void baseNameIsBeforeTheFirstDot()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(baseName(name), base);
    }

    void completedNamesTakeTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("completed");
        QTest::newRow("bare name") << "Apples" << "*.Node" << "Apples.Node";
        QTest::newRow("already complete") << "Apples.Node" << "*.Node" << "Apples.Node";
        QTest::newRow("inner dots kept when suffix matches") << "a.b.Node" << "*.Node" << "a.b.Node";
        QTest::newRow("letter case differs") << "x.node" << "*.Node" << "x.Node";
        QTest::newRow("other extension dropped") << "a.txt" << "*.Link.File" << "a.Link.File";
        QTest::newRow("shorter than suffix") << "Node" << "*.Node" << "Node.Node";
        QTest::newRow("empty name") << "" << "*.Node" << ".Node";
        QTest::newRow("other kind's suffix") << "a.Link.File" << "*.Link.Port" << "a.Link.Port";
    }
    void completedNamesTakeTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(QString, completed);
        QCOMPARE(completeEntryName(name, pattern), completed);
    }

    void paths_data()
    {
        const QString root = databaseRoot(QStringLiteral("/opt/zb"));
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("clamped");
        QTest::addColumn<bool>("deeper");
        QTest::newRow("sub-branch") << root + "/Fruit/Red" << "Red" << root + "/Fruit/Red" << true;
        QTest::newRow("root itself") << root << "Database" << root << false;
        QTest::newRow("program folder") << "/opt/zb" << "zb" << root << false;
        QTest::newRow("file-system root") << "/" << "" << root << false;
        QTest::newRow("sibling of the same length") << "/opt/zb/Databa_e" << "Databa_e" << "/opt/zb/Databa_e" << false;
        QTest::newRow("longer sibling") << "/opt/zb/Databases" << "Databases" << "/opt/zb/Databases" << true;
        QTest::newRow("no separator") << "plain" << "plain" << root << false;
    }
    void paths()
    {
        const QString root = databaseRoot(QStringLiteral("/opt/zb"));
        QFETCH(QString, path);
        QFETCH(QString, last);
        QFETCH(QString, clamped);
        QFETCH(bool, deeper);
        QCOMPARE(lastComponent(path), last);
        QCOMPARE(clampToRoot(path, root), clamped);
        QCOMPARE(isDeeperThanRoot(path, root), deeper);
    }

    void databaseRootIsPlainConcatenation()
    {
        QCOMPARE(databaseRoot(QStringLiteral("/a b")), QStringLiteral("/a b/Database"));
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
