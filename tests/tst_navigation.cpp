// SPDX-License-Identifier: GPL-3.0-or-later
#include "links/TextLoader.h"
#include "store/Listing.h"
#include "tests/support/BrowserFixture.h"
#include "tests/support/HostText.h"
#include "tests/support/Metatypes.h"

#include <QDir>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    // %R is the root, %P the program folder.
    void changeBranch_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("file-system root comes back to the root")
            << "/" << EntryKind::ValueNode << "%R" << "typed" << QStringList{"top.Node"};
        QTest::newRow("folder holding the root comes back to the root")
            << "%P" << EntryKind::Branch << "%R" << "typed" << QStringList{};
        QTest::newRow("sibling as long as the root is left alone")
            << "%P/Databa_e" << EntryKind::ValueNode << "%P/Databa_e" << "typed"
            << QStringList{"sib.Node"};
        QTest::newRow("sub-branch with Branch names it")
            << "%R/Fruit/Red" << EntryKind::Branch << "%R/Fruit/Red" << "Red" << QStringList{};
        QTest::newRow("sub-branch with another kind keeps the name box")
            << "%R/Fruit/Red" << EntryKind::ValueNode << "%R/Fruit/Red" << "typed"
            << QStringList{"cherry.Node"};
    }
    void changeBranch()
    {
        QFETCH(QString, path);
        QFETCH(EntryKind, kind);
        QFETCH(QString, branch);
        QFETCH(QString, name);
        QFETCH(QStringList, names);
        BrowserFixture f;
        // The branch tree gives the host's paths: "\\" between the names on Windows.
        const auto expand = [&](QString text) {
            return QDir::toNativeSeparators(
                text.replace("%R", f.catalogue.root()).replace("%P", f.catalogue.program()));
        };
        f.catalogue.put("top.Node", "1\r\n");
        f.catalogue.put("Fruit/Red/cherry.Node", "1\r\n");
        Catalogue::write(expand("%P/Databa_e/sib.Node"), "1\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setBranchPath(f.catalogue.root() + "/Fruit"); // start away from the root
        f.browser.setNameText("typed");
        f.view.caretPlacements = 0;

        f.browser.setBranchPath(expand(path));
        QCOMPARE(f.state().dirPath, expand(branch));
        QCOMPARE(f.state().fileFolder, expand(branch));
        QCOMPARE(f.state().fnText, name);
        QCOMPARE(f.state().fileNames, names);
        QCOMPARE(f.state().dirBranches, listBranches(expand(branch)));
        const bool named = name != "typed";
        QCOMPARE(f.view.caretPlacements, named ? 1 : 0);
        if (named)
            QCOMPARE(f.state().fnCaret, int(name.size()));
    }

    void clampedPathRunsANestedChangeFirst()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.setBranchPath(f.catalogue.root() + "/x");
        QStringList paths;
        QStringList folders;
        f.view.onShow = [&](Field field) {
            if (field == Field::DirPath)
                paths.append(f.state().dirPath);
            if (field == Field::FileList)
                folders.append(f.state().fileFolder);
        };
        f.browser.setBranchPath("/");
        // The outer run's path shows first, then the nested one's; the list is never pointed at
        // the path outside the root, and is re-read once, by the nested run.
        QCOMPARE(paths, (QStringList{"/", f.catalogue.root()}));
        QCOMPARE(folders, QStringList{f.catalogue.root()});
    }

    void settingTheSamePathIsNoChange()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.view.shown.clear();
        f.browser.setBranchPath(f.catalogue.root());
        QVERIFY(f.view.shown.isEmpty());
    }

    // One reading of a branch's folder fills both lists. What it found serves that change only:
    // a file made afterwards shows at the next listing, and a branch made afterwards at the next
    // change into the folder.
    void bothListsComeFromOneReadingThatIsNotKept()
    {
        BrowserFixture f;
        f.catalogue.put("Sub/a.Node", "1\r\n");
        f.catalogue.mkdir("Sub/Inner");
        QVERIFY(f.browser.startUp());
        const QString sub = joinPath(f.catalogue.root(), "Sub");
        f.browser.setBranchPath(sub);
        QCOMPARE(f.state().dirBranches, QStringList{"Inner"});
        QCOMPARE(f.state().fileNames, QStringList{"a.Node"});

        f.catalogue.put("Sub/b.Node", "1\r\n");
        f.catalogue.mkdir("Sub/Later");
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.selectKind(EntryKind::ValueNode);
        QCOMPARE(f.state().fileNames, (QStringList{"a.Node", "b.Node"}));
        f.browser.setBranchPath(f.catalogue.root());
        f.browser.setBranchPath(sub);
        QCOMPARE(f.state().dirBranches, (QStringList{"Inner", "Later"}));
    }

    void selectEntryFillsTheNameBox()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("a.Node");
        QCOMPARE(f.state().fnText, QStringLiteral("a.Node"));
    }

    // %F is a text file holding "t1" and "t2".
    void openEntry_data()
    {
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("target");
        QTest::newRow("value entry") << EntryKind::ValueNode << QByteArray("1\r\n2\r\n3\r\n")
                                     << "1\r\n2\r\n3\r\n" << "";
        QTest::newRow("value entry, commas") << EntryKind::ValueNode << QByteArray("a, b\r\n")
                                             << "a\r\nb\r\n" << "";
        QTest::newRow("empty value entry") << EntryKind::ValueNode << QByteArray()
                                           << "[Empty]\r\n" << "";
        QTest::newRow("file link: last item wins, then refresh")
            << EntryKind::FileLink << QByteArray("/nowhere\r\n%F\r\n") << "t1\r\nt2\r\n" << "%F";
        QTest::newRow("empty link entry: no refresh")
            << EntryKind::FileLink << QByteArray() << "" << "[Empty]";
        QTest::newRow("selected kind decides, not the suffix")
            << EntryKind::DeviceLink << QByteArray("a\r\nb\r\n") << "" << "b";
    }
    void openEntry()
    {
        QFETCH(EntryKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        QFETCH(QString, target);
        BrowserFixture f;
        const QString file = Catalogue::write(f.catalogue.temp() + "/t.txt", "t1\r\nt2\r\n");
        f.catalogue.put("e.Node", content.replace("%F", file.toLocal8Bit()));
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(kind);
        f.browser.setValueText("old value");
        f.browser.setTargetText("old target");
        f.browser.selectEntry("e.Node");
        f.browser.openEntry();
        QCOMPARE(f.shownValue(), value);
        QCOMPARE(f.state().yValueText, target.replace("%F", file));
        QVERIFY(f.view.failures.isEmpty());
        QVERIFY(f.launcher.launched.isEmpty());
    }

    void emptyEntryLeavesNothingOpen()
    {
        BrowserFixture f;
        f.catalogue.put("empty.Node", "");
        f.catalogue.put("full.Node", "x\r\n");
        QVERIFY(f.browser.startUp());
        f.browser.selectEntry("empty.Node");
        f.browser.openEntry();
        // The entry can be replaced at once, which some hosts refuse while a file is open.
        QVERIFY(QFile::remove(joinPath(f.catalogue.root(), "empty.Node")));
        f.browser.selectEntry("full.Node");
        f.browser.openEntry();
        QCOMPARE(f.shownValue(), QStringLiteral("x\r\n"));
    }

    void openingAPortLinkRefreshesIt()
    {
        BrowserFixture f;
        f.catalogue.put("web.Link.Port", "80\r\n");
        f.launcher.onFinish = [](const CommandLine& command) {
            Catalogue::write(command.capture, "127.0.0.1:80 open\n");
        };
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::PortLink);
        f.browser.selectEntry("web.Link.Port");
        f.browser.openEntry();
        QCOMPARE(f.launcher.launched.size(), 1);
        QCOMPARE(f.launcher.launched.first().subject, QStringLiteral("80"));
        QVERIFY(f.state().running);
        f.finishRun();
        QVERIFY(!f.state().running);
        QCOMPARE(f.shownValue(), QStringLiteral("127.0.0.1:80 open\r\n"));
    }

    // While the command runs the window shows the emptied box, never the earlier result whose
    // capture file the command is rewriting.
    void refreshShowsTheEmptiedBoxWhileItRuns()
    {
        BrowserFixture f;
        QString shownWhileRunning = "<not run>";
        f.view.onShow = [&](Field field) {
            if (field == Field::Value && f.launcher.launched.isEmpty())
                shownWhileRunning = f.shownValue();
        };
        f.launcher.onFinish = [](const CommandLine& command) {
            Catalogue::write(command.capture, "new\n");
        };
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::PortLink);
        f.browser.setTargetText("80");
        f.browser.setValueText("earlier result\r\n");
        shownWhileRunning = "<not shown>";
        f.browser.refreshLink();
        QCOMPARE(shownWhileRunning, QString());
        f.finishRun();
        QCOMPARE(f.shownValue(), QStringLiteral("new\r\n"));
    }

    void openingAMissingNameReportsIt()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.setValueText("old value");
        f.browser.setTargetText("old target");
        f.browser.setNameText("gone.Link.File");
        f.browser.openEntry();
        QCOMPARE(f.view.failures.size(), 1);
        QCOMPARE(f.view.failures.first().title, QStringLiteral("Can't open node!"));
        QCOMPARE(f.view.failures.first().description, hostText(HostError::FileNotFound));
        QVERIFY(f.shownValue().isEmpty());
        QVERIFY(f.state().yValueText.isEmpty());
    }

    void refreshWithLvapHandsTheFileOver()
    {
        BrowserFixture f;
        QVERIFY(f.browser.startUp());
        f.browser.selectKind(EntryKind::FileLink);
        f.browser.setLvap(true);
        f.browser.setTargetText("/some/notes.txt");
        f.browser.refreshLink();
        QCOMPARE(f.shownValue(), usingAssociatedProgram());
        QCOMPARE(f.launcher.launched.size(), 1);
        QCOMPARE(f.launcher.launched.first().text, QStringLiteral("Start /some/notes.txt"));
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
