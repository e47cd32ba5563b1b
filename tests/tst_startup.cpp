// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BrowserFixture.h"
#include "tests/support/Metatypes.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void portLinkFollowsTheTool_data()
    {
        QTest::addColumn<bool>("tool");
        QTest::newRow("tool present") << true;
        QTest::newRow("tool absent") << false;
    }
    void portLinkFollowsTheTool()
    {
        QFETCH(bool, tool);
        BrowserFixture f;
        if (tool)
            Catalogue::write(joinPath(f.catalogue.program(), "Kelvorn.exe"), "tool");
        QVERIFY(f.browser.startUp());
        QCOMPARE(f.state().isKindEnabled(EntryKind::PortLink), tool);
        QVERIFY(!f.state().isKindEnabled(EntryKind::EXELink));
        QVERIFY(!f.state().isKindEnabled(EntryKind::DeviceLink));
        QVERIFY(f.state().isKindEnabled(EntryKind::FileLink));
    }

    void stateAfterStartUp()
    {
        BrowserFixture f;
        f.catalogue.put("b.Node", "1\r\n");
        f.catalogue.put("a.Node", "1\r\n");
        f.catalogue.put("n.Link.File", "/x\r\n");
        f.catalogue.put("Sub/deep.Node", "1\r\n");
        QVERIFY(f.browser.startUp());
        const BrowserState& s = f.state();
        QCOMPARE(s.dirPath, f.catalogue.root());
        QCOMPARE(s.fileFolder, f.catalogue.root());
        QCOMPARE(s.selectedKind, EntryKind::ValueNode);
        QCOMPARE(s.filePattern, QStringLiteral("*.Node"));
        QCOMPARE(s.fileNames, (QStringList{"a.Node", "b.Node"}));
        QVERIFY(!s.yValueEnabled);
        QCOMPARE(s.yValueColour, BoxColour::InactiveBorder);
        QVERIFY(s.xValueEnabled);
        QVERIFY(!s.xValueLocked);
        QCOMPARE(s.xValueColour, BoxColour::WindowBackground);
        QVERIFY(!s.freshenEnabled);
        QVERIFY(s.updateEnabled);
        QVERIFY(s.fnText.isEmpty() && s.xValueText.isEmpty() && s.yValueText.isEmpty());
        QVERIFY(!s.lvap);
        QVERIFY(f.view.failures.isEmpty());
        // The list is read twice: once for the tool beside the program, once for the root. A
        // root of many entries is not read again for a pattern it is not shown with.
        QCOMPARE(f.view.shown.count(Field::FileList), 2);
    }

    // Each kind lists its own entries and empties the boxes. What each kind enables and locks is
    // the window test's, where it is seen; the kinds the window does not offer are listed here.
    void selectKind_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Branch") << EntryKind::Branch << QStringList{};
        QTest::newRow("ValueNode") << EntryKind::ValueNode << QStringList{"v.Node"};
        QTest::newRow("FileLink") << EntryKind::FileLink << QStringList{"f.Link.File"};
        QTest::newRow("EXELink") << EntryKind::EXELink << QStringList{"d.Link.DOS"};
        QTest::newRow("RegistryLink") << EntryKind::RegistryLink << QStringList{"r.Link.Registry"};
        QTest::newRow("DeviceLink") << EntryKind::DeviceLink << QStringList{};
        QTest::newRow("PortLink") << EntryKind::PortLink << QStringList{"p.Link.Port"};
    }
    void selectKind()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QStringList, names);
        BrowserFixture f;
        for (const char* name : {"v.Node", "f.Link.File", "d.Link.DOS", "r.Link.Registry", "p.Link.Port"})
            f.catalogue.put(name, "x\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.setNameText("typed");
        f.browser.setTargetText("target");
        f.browser.setValueText("value");

        f.browser.selectKind(kind);
        const BrowserState& s = f.state();
        QCOMPARE(s.selectedKind, kind);
        QCOMPARE(s.filePattern, kindPattern(kind));
        QCOMPARE(s.fileNames, names);
        QVERIFY(s.fnText.isEmpty());
        QVERIFY(s.yValueText.isEmpty());
        QVERIFY(s.xValueText.isEmpty());
    }

    // A missing root is made only when the user agrees: empty, or as a copy of the demo where
    // one is offered; in the user's data folder with the folders above it.
    void missingRootIsCreatedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<NewCatalogue>("answer");
        QTest::addColumn<bool>("demoInstalled");
        QTest::addColumn<bool>("userData");
        QTest::addColumn<QStringList>("made"); // the root's entries afterwards; "-" for no root
        const QStringList none{"-"};
        QTest::newRow("no") << NewCatalogue::None << false << false << none;
        QTest::newRow("no, demo offered") << NewCatalogue::None << true << false << none;
        QTest::newRow("yes") << NewCatalogue::Empty << false << false << QStringList{};
        QTest::newRow("yes, demo offered") << NewCatalogue::Empty << true << false << QStringList{};
        QTest::newRow("the demo") << NewCatalogue::Demo << true << false
                                  << QStringList{"Sub", "Sub/deep.Node", "a.Node"};
        QTest::newRow("in the data folder, none above it")
            << NewCatalogue::Empty << false << true << QStringList{};
        QTest::newRow("the demo, in the data folder")
            << NewCatalogue::Demo << true << true << QStringList{"Sub", "Sub/deep.Node", "a.Node"};
    }
    void missingRootIsCreatedOnlyWhenTheUserAgrees()
    {
        QFETCH(NewCatalogue, answer);
        QFETCH(bool, demoInstalled);
        QFETCH(bool, userData);
        QFETCH(QStringList, made);
        Catalogue c(QStringLiteral("prog"), false);
        Places places(c.program());
        if (userData) {
            places.root = joinPath(c.temp(), QStringLiteral("share/Zorbelt/Database"));
            places.source = Places::Source::UserData;
        }
        if (demoInstalled) {
            places.demo = joinPath(c.temp(), QStringLiteral("demo"));
            Catalogue::write(joinPath(places.demo, QStringLiteral("a.Node")), "Demo\r\n");
            Catalogue::write(joinPath(places.demo, QStringLiteral("Sub/deep.Node")), "Deep\r\n");
        }
        BrowserOn b(places);
        b.view.answerCreateDatabase = answer;
        QCOMPARE(b.browser.startUp(), answer != NewCatalogue::None);
        QCOMPARE(b.view.createDatabaseQuestions, QStringList{places.root});
        QCOMPARE(b.view.demoOffers, QList<bool>{demoInstalled});
        QCOMPARE(treeOf(places.root), made);
        QVERIFY(b.view.failures.isEmpty());
        if (answer == NewCatalogue::None)
            return;
        QCOMPARE(b.state().dirPath, places.root);
        if (answer == NewCatalogue::Demo) {
            QCOMPARE(b.state().fileNames, QStringList{"a.Node"});
            QCOMPARE(Catalogue::read(joinPath(places.root, QStringLiteral("Sub/deep.Node"))),
                     QByteArray("Deep\r\n"));
        }
    }

    // An existing catalogue is opened as it is: no question, and never a demo copied over it.
    void anExistingRootIsNeverAskedAboutNorFilled()
    {
        BrowserFixture f;
        f.catalogue.put("mine.Node", "Mine\r\n");
        const QString demo = joinPath(f.catalogue.temp(), QStringLiteral("demo"));
        Catalogue::write(joinPath(demo, QStringLiteral("mine.Node")), "Demo\r\n");
        Places places(f.catalogue.program());
        places.demo = demo;
        BrowserOn b(places);
        b.view.answerCreateDatabase = NewCatalogue::Demo;
        QVERIFY(b.browser.startUp());
        QVERIFY(b.view.createDatabaseQuestions.isEmpty());
        QCOMPARE(Catalogue::read(joinPath(f.catalogue.root(), QStringLiteral("mine.Node"))),
                 QByteArray("Mine\r\n"));
    }

    // A root that appears between the look and the making (another window's first start) is
    // not filled with the demo: the making fails and says so.
    void theDemoIsNeverCopiedOverARootMadeMeanwhile()
    {
        Catalogue c(QStringLiteral("prog"), false);
        const QString demo = joinPath(c.temp(), QStringLiteral("demo"));
        Catalogue::write(joinPath(demo, QStringLiteral("mine.Node")), "Demo\r\n");
        Places places(c.program());
        places.demo = demo;
        BrowserOn b(places);
        b.view.answerCreateDatabase = NewCatalogue::Demo;
        b.view.whileAskingToCreate = [&] { c.put("mine.Node", "Mine\r\n"); };
        QVERIFY(!b.browser.startUp());
        QCOMPARE(b.view.failures.size(), 1);
        QCOMPARE(Catalogue::read(joinPath(c.root(), QStringLiteral("mine.Node"))),
                 QByteArray("Mine\r\n"));
    }

    // Where the catalogue, the tool and the captures are, as the start-up finds them.
    void placesAreFoundInTheirOrder_data()
    {
        QTest::addColumn<QString>("given");       // on the command line, below the temp folder
        QTest::addColumn<bool>("besideProgram");  // a Database beside the program
        QTest::addColumn<bool>("userData");       // the host has a user data folder
        QTest::addColumn<bool>("toolBeside");     // Kelvorn.exe beside the program
        QTest::addColumn<QString>("root");        // expected, below the temp folder
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QString>("captures");
        QTest::newRow("portable") << "" << true << true << true << "bin/Database" << "bin" << "bin";
        QTest::newRow("installed") << "" << false << true << false << "data/Zorbelt/Database"
                                   << "libexec/zorbelt" << "data/Zorbelt";
        QTest::newRow("installed, a portable catalogue beside it")
            << "" << true << true << false << "bin/Database" << "libexec/zorbelt" << "bin";
        QTest::newRow("no data folder (Windows)")
            << "" << false << false << true << "bin/Database" << "bin" << "bin";
        QTest::newRow("given, installed") << "mine/./cat/" << false << true << false << "mine/cat"
                                          << "libexec/zorbelt" << "data/Zorbelt";
        QTest::newRow("given, portable")
            << "mine/cat" << true << true << true << "mine/cat" << "bin" << "bin";
        QTest::newRow("given with ..") << "mine/x/../cat" << true << false << true << "mine/cat"
                                       << "bin" << "bin";
    }
    void placesAreFoundInTheirOrder()
    {
        QFETCH(QString, given);
        QFETCH(bool, besideProgram);
        QFETCH(bool, userData);
        QFETCH(bool, toolBeside);
        QTemporaryDir temp;
        const QString top = QDir::toNativeSeparators(temp.path());
        const auto at = [&](const QString& relative) {
            return QDir::toNativeSeparators(temp.path() + u'/' + relative);
        };
        QDir().mkpath(at("bin"));
        QDir().mkpath(at("mine/cat"));
        QDir().mkpath(at("mine/x"));
        Catalogue::write(at("libexec/zorbelt/Kelvorn.exe"), "tool");
        Catalogue::write(at("share/zorbelt/demo/Database/a.Node"), "Demo\r\n");
        if (besideProgram)
            QDir().mkpath(at("bin/Database"));
        if (toolBeside)
            Catalogue::write(at("bin/Kelvorn.exe"), "tool");

        PlaceHints hints;
        if (!given.isEmpty())
            hints.given = temp.path() + u'/' + given; // as typed: "/" and "..", maybe a last "/"
        hints.programDirectory = at("bin");
        hints.userData = userData ? at("data") : QString();
        hints.installedTools = QStringLiteral("../libexec/zorbelt");
        hints.installedDemo = QStringLiteral("../share/zorbelt/demo/Database");
        const Places places = findPlaces(hints);
        QFETCH(QString, root);
        QFETCH(QString, tools);
        QFETCH(QString, captures);
        QCOMPARE(places.root, at(root));
        QCOMPARE(places.toolFolder, at(tools));
        QCOMPARE(places.captureFolder, at(captures));
        QCOMPARE(places.demo, at("share/zorbelt/demo/Database"));
        QCOMPARE(places.makeParents(), root.startsWith(QStringLiteral("data/")));
    }

private:
    // Every folder and file below root, "/"-separated and sorted; {"-"} where root is missing.
    static QStringList treeOf(const QString& root)
    {
        if (!QFileInfo(root).isDir())
            return {QStringLiteral("-")};
        QStringList names;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(root).relativeFilePath(it.next());
        names.sort();
        return names;
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
