// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BrowserFixture.h"
#include "tests/support/Metatypes.h"

#include <QFileInfo>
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

    void missingRootIsCreatedOnlyWhenTheUserAgrees_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void missingRootIsCreatedOnlyWhenTheUserAgrees()
    {
        QFETCH(bool, answer);
        BrowserFixture f(QStringLiteral("prog"), false);
        f.view.answerCreateDatabase = answer;
        QCOMPARE(f.browser.startUp(), answer);
        QCOMPARE(f.view.createDatabaseQuestions, QStringList{f.catalogue.root()});
        QCOMPARE(QFileInfo(f.catalogue.root()).isDir(), answer);
        if (answer)
            QCOMPARE(f.state().dirPath, f.catalogue.root());
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_startup.moc"
