// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/CatalogueWalk.h"
#include "store/EntryKind.h"
#include "store/Listing.h"
#include "store/Locations.h"
#include "store/Names.h"
#include "store/Paths.h"
#include "tests/support/Catalogue.h"

#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestNames : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the table says, each kind's entries are told apart: a name completed for a kind is
    // listed under that kind alone, the walk gives that kind back, and Branch lists no file.
    void everyKindListsItsOwnEntriesOnly()
    {
        Catalogue c;
        QHash<EntryKind, QString> made;
        for (const KindInfo& info : kKinds) {
            if (info.kind == EntryKind::Branch)
                continue;
            made[info.kind] = completeEntryName(QStringLiteral("entry"), kindPattern(info.kind));
            c.put(made[info.kind], "x\r\n");
        }
        QCOMPARE(made.size(), 6);
        QCOMPARE(QSet<QString>(made.begin(), made.end()).size(), 6);
        for (const KindInfo& info : kKinds) {
            const QStringList listed = listEntries(c.root(), kindPattern(info.kind));
            if (info.kind == EntryKind::Branch) {
                QCOMPARE(listed, QStringList{});
                continue;
            }
            QCOMPARE(listed, QStringList{made[info.kind]});
            QCOMPARE(kindOfName(made[info.kind]), std::optional<EntryKind>(info.kind));
        }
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
#ifdef Q_OS_WIN
        QSKIP("POSIX paths: one root, \"/\" between names");
#else
        const QString root = databaseRoot(QStringLiteral("/opt/zb"));
        QFETCH(QString, path);
        QFETCH(QString, last);
        QFETCH(QString, clamped);
        QFETCH(bool, deeper);
        QCOMPARE(lastComponent(path), last);
        QCOMPARE(clampToRoot(path, root), clamped);
        QCOMPARE(isDeeperThanRoot(path, root), deeper);
#endif
    }

    // The branch list shows this chain above a branch's folders; Remove goes to the parent.
    void chainsAndParents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("child"); // of a folder "x" in it
        QTest::newRow("file-system root") << "/" << QStringList{"/"} << "" << "/x";
        QTest::newRow("child of the root") << "/a" << QStringList{"/", "/a"} << "" << "/a/x";
        QTest::newRow("deeper") << "/a/b c/d" << QStringList{"/", "/a", "/a/b c", "/a/b c/d"} << "/a/b c" << "/a/b c/d/x";
        QTest::newRow("doubled separator") << "/a//b" << QStringList{"/", "/a", "/a/b"} << "/a/" << "/a//b/x";
        QTest::newRow("trailing separator") << "/a/b/" << QStringList{"/", "/a", "/a/b"} << "/a/b" << "/a/b/x";
        QTest::newRow("relative") << "rel/x" << QStringList{"rel", "rel/x"} << "rel" << "rel/x/x";
    }
    void chainsAndParents()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX paths: one root, \"/\" between names");
#else
        QFETCH(QString, path);
        QFETCH(QStringList, chain);
        QFETCH(QString, parent);
        QFETCH(QString, child);
        QCOMPARE(pathChain(path), chain);
        QCOMPARE(parentPath(path), parent);
        QCOMPARE(childPath(path, QStringLiteral("x")), child);
#endif
    }

    void branchesAreNamedFromTheRoot_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("named");
        QTest::newRow("the root") << "/opt/zb/Database" << "Database";
        QTest::newRow("below it") << "/opt/zb/Database/Fruit/Red" << "Database/Fruit/Red";
        QTest::newRow("above it") << "/opt/zb" << "Database";
    }
    void branchesAreNamedFromTheRoot()
    {
        QFETCH(QString, branch);
        QFETCH(QString, named);
        QCOMPARE(branchBelowRoot(branch, databaseRoot(QStringLiteral("/opt/zb"))), named);
    }

    void databaseRootIsPlainConcatenation()
    {
        QCOMPARE(databaseRoot(QStringLiteral("/a b")), "/a b" + kSeparator + "Database");
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
