#include "Branches.h"
#include "Catalogue.h"
#include "EntryFile.h"
#include "Failure.h"
#include "Items.h"
#include "Listing.h"

#include <QFileInfo>
#include <QTest>

using namespace zorbelt;
using zorbelt::test::Catalogue;

namespace {

// Runs op and gives back the failure's description, or "<no failure>".
template <typename Op>
QString failureOf(Op op)
{
    try {
        op();
    } catch (const Failure& failure) {
        return failure.description();
    }
    return QStringLiteral("<no failure>");
}

} // namespace

class TestStoreOps : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead()
    {
        Catalogue c;
        const QString path = JoinPath(c.root(), "a.Node");
        WriteEntryText(path, QString::fromUtf16(u"x\r\n\u20AC,y"));
        QCOMPARE(Catalogue::read(path), QByteArray("x\r\n\x80,y\r\n"));
        QCOMPARE(ReadItems(path), (QStringList{"x", QString::fromUtf16(u"\u20AC"), "y"}));
        WriteEntryText(path, "short");
        QCOMPARE(Catalogue::read(path), QByteArray("short\r\n"));
    }

    void createEntryHoldsNew()
    {
        Catalogue c;
        const QString path = JoinPath(c.root(), "Fruit.Node");
        CreateEntry(path);
        QCOMPARE(Catalogue::read(path), QByteArray("[New]\r\n"));
        QCOMPARE(ReadItems(path), QStringList{"[New]"});
    }

    void createEntryRefusesAnExistingName()
    {
        Catalogue c;
        const QString path = c.put("Fruit.Node", "apple\r\npear\r\n");
        QCOMPARE(failureOf([&] { CreateEntry(path); }), QStringLiteral("File exists"));
        QCOMPARE(Catalogue::read(path), QByteArray("apple\r\npear\r\n"));
    }

    void failuresCarryTheHostText_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("description");
        QTest::newRow("read missing file") << "read" << "none.Node" << "No such file or directory";
        QTest::newRow("read a folder") << "read" << "Sub" << "Is a directory";
        QTest::newRow("write into missing folder") << "write" << "Nope/a.Node" << "No such file or directory";
        QTest::newRow("create in missing folder") << "create" << "Nope/a.Node" << "No such file or directory";
        QTest::newRow("delete missing file") << "delete" << "none.Node" << "No such file or directory";
        QTest::newRow("delete a folder") << "delete" << "Sub" << "Is a directory";
        QTest::newRow("branch exists") << "mkdir" << "Sub" << "File exists";
        QTest::newRow("branch parent missing") << "mkdir" << "Nope/Deeper" << "No such file or directory";
        QTest::newRow("remove missing branch") << "rmdir" << "Nope" << "No such file or directory";
        QTest::newRow("remove non-empty branch") << "rmdir" << "Full" << "Directory not empty";
        QTest::newRow("remove a file as branch") << "rmdir" << "Full/keep.Node" << "Not a directory";
    }
    void failuresCarryTheHostText()
    {
        QFETCH(QString, operation);
        QFETCH(QString, relative);
        QFETCH(QString, description);
        Catalogue c;
        c.mkdir("Sub");
        const QString kept = c.put("Full/keep.Node", "keep\r\n");
        const QString path = JoinPath(c.root(), relative);
        const QMap<QString, std::function<void()>> ops = {
            {"read", [&] { ReadItems(path); }},
            {"write", [&] { WriteEntryText(path, "x"); }},
            {"create", [&] { CreateEntry(path); }},
            {"delete", [&] { DeleteEntry(path); }},
            {"mkdir", [&] { CreateBranch(path); }},
            {"rmdir", [&] { RemoveBranch(path); }},
        };
        QCOMPARE(failureOf(ops.value(operation)), description);
        QCOMPARE(Catalogue::read(kept), QByteArray("keep\r\n"));
        QVERIFY(QFileInfo(JoinPath(c.root(), "Sub")).isDir());
    }

    void failedWriteLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("character outside the code page") << QString::fromUtf16(u"new \u4E2D");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    }
    void failedWriteLeavesTheOldFileWhole()
    {
        QFETCH(QString, text);
        Catalogue c;
        const QString path = c.put("a.Node", "old\r\n");
        QVERIFY(failureOf([&] { WriteEntryText(path, text); }).contains("Windows-1252"));
        QCOMPARE(Catalogue::read(path), QByteArray("old\r\n"));
        QCOMPARE(QDir(c.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.Node"});
    }

    void writeOntoAFolderFails()
    {
        Catalogue c;
        const QString folder = c.mkdir("Dir.Node");
        c.put("Dir.Node/inside.Node", "in\r\n");
        QVERIFY(failureOf([&] { WriteEntryText(folder, "x"); }) != "<no failure>");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(Catalogue::read(folder + "/inside.Node"), QByteArray("in\r\n"));
    }

    void branchesOneLevelAtATime()
    {
        Catalogue c;
        const QString red = JoinPath(c.root(), "Red");
        CreateBranch(red);
        QVERIFY(QFileInfo(red).isDir());
        RemoveBranch(red);
        QVERIFY(!QFileInfo::exists(red));
    }

    void listEntries_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("value nodes, sorted, case-sensitive")
            << "*.Node" << QStringList{"a.Node", "b.c.Node", "z.Node"};
        QTest::newRow("file links") << "*.Link.File" << QStringList{"n.Link.File"};
        QTest::newRow("branch pattern lists nothing") << "." << QStringList{};
        QTest::newRow("exact name") << "Kelvorn.exe" << QStringList{"Kelvorn.exe"};
    }
    void listEntries()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, names);
        Catalogue c;
        for (const char* name : {"z.Node", "a.Node", "b.c.Node", "x.node", ".hidden.Node",
                                 "n.Link.File", "Kelvorn.exe", "Node"})
            c.put(name, "x\r\n");
        c.mkdir("folder.Node");
        QCOMPARE(ListEntries(c.root(), pattern), names);
    }

    void listBranches()
    {
        Catalogue c;
        for (const char* name : {"beta", "Alpha", ".hidden", "gamma/deeper"})
            c.mkdir(name);
        c.put("file.Node", "x\r\n");
        QVERIFY(QFile::link(JoinPath(c.root(), "beta"), JoinPath(c.root(), "link")));
        QCOMPARE(ListBranches(c.root()), (QStringList{"Alpha", "beta", "gamma", "link"}));
        QCOMPARE(ListBranches(JoinPath(c.root(), "gone")), QStringList{});
    }

    void listEntriesOfAMissingFolderIsEmpty()
    {
        Catalogue c;
        QCOMPARE(ListEntries(JoinPath(c.root(), "gone"), "*.Node"), QStringList{});
    }
};

QTEST_GUILESS_MAIN(TestStoreOps)
#include "tst_storeops.moc"
