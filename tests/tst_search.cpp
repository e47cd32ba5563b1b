// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue search over a small tree: names, values, targets, letter case, a branch deep
// below the root, and entries that cannot be read.
#include "browser/CatalogueSearch.h"
#include "store/EntryReader.h"
#include "tests/support/Catalogue.h"

#include <QDir>
#include <QTest>
#include <QThread>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// What a finished search found, as "branch-below-root/name|line".
QStringList found(CatalogueSearch& search, const QString& root, const QString& text, bool values)
{
    search.start(text, values);
    while (!search.step(2))
        ;
    QStringList out;
    for (const SearchHit& hit : search.hits()) {
        const CatalogueEntry& e = search.entries()[hit.entry];
        out.append(QDir::fromNativeSeparators(e.branch.mid(root.size())) + '/' + e.name + '|' +
                   hit.line);
    }
    return out;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Catalogue> m_c;
    CatalogueSearch m_search;

private slots:
    void init()
    {
        m_c = std::make_unique<Catalogue>();
        m_c->put("Shopping.Node", "Apples\r\nPears, ripe\r\n");
        m_c->put("Contacts/Anna.Node", "Anna Smith\r\n0123\r\n");
        m_c->put("Contacts/Work/Deep/Deeper/Bob.Node", "Bob\r\nAPPLE pie\r\n");
        m_c->put("Notes.Link.File", "/home/anna/notes.txt\r\n");
        m_c->put("Clock.Link.DOS", "date\r\n");
        // Beyond ASCII: a UTF-8 name and value, and a Windows-1252 value.
        m_c->put(QString::fromUtf16(u"Contacts/Zo\u00EB.Node"), "\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n");
        m_c->put("Contacts/Cafe.Node", "caf\xE9 cr\xE8me\r\n");
        m_c->put("readme.txt", "apple\r\n"); // no kind: not an entry
        m_c->put(".hidden.Node", "apple\r\n");
        m_c->put(".secret/In.Node", "apple\r\n");
        // Too large to read: found by name, its values skipped.
        QFile big(joinPath(m_c->root(), "Big.Node"));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxEntryBytes + 1));
        // A link back up the tree is read once.
        QVERIFY(QFile::link(m_c->root(), joinPath(m_c->root(), "Contacts/Loop")));
        m_search.setEntries(walkCatalogue(m_c->root()));
        QList<QStringList> lines;
        for (const CatalogueEntry& entry : m_search.entries())
            lines.append(CatalogueSearch::searchableLines(entry));
        m_search.addLines(0, lines);
    }

    void walkFindsEveryKindInEveryBranch()
    {
        QStringList names;
        for (const CatalogueEntry& e : m_search.entries())
            names.append(QDir::fromNativeSeparators(e.branch.mid(m_c->root().size())) + '/' + e.name +
                         ' ' + kindCaption(e.kind));
        QCOMPARE(names, (QStringList{"/Big.Node Value node", "/Clock.Link.DOS DOS link",
                                     "/Notes.Link.File File link", "/Shopping.Node Value node",
                                     "/Contacts/Anna.Node Value node",
                                     "/Contacts/Cafe.Node Value node",
                                     QString::fromUtf16(u"/Contacts/Zo\u00EB.Node Value node"),
                                     "/Contacts/Work/Deep/Deeper/Bob.Node Value node"}));
    }

    // Closing Find or typing anew asks the thread that reads the catalogue to stop: it ends
    // without reading on, where a big catalogue would otherwise keep the window waiting.
    void aWalkAskedToStopReadsNoFurther()
    {
        QList<CatalogueEntry> whole;
        QList<CatalogueEntry> stopped;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            whole = walkCatalogue(m_c->root());
            QThread::currentThread()->requestInterruption();
            stopped = walkCatalogue(m_c->root());
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QCOMPARE(whole.size(), m_search.entries().size());
        QVERIFY(stopped.isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("values");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("name, any case") << "ANNA" << false << QStringList{"/Contacts/Anna.Node|"};
        QTest::newRow("deep branch by name") << "bob" << false << QStringList{"/Contacts/Work/Deep/Deeper/Bob.Node|"};
        QTest::newRow("values not searched unless asked") << "apple" << false << QStringList{};
        QTest::newRow("values, showing the line")
            << "apple" << true << QStringList{"/Shopping.Node|Apples", "/Contacts/Work/Deep/Deeper/Bob.Node|APPLE pie"};
        QTest::newRow("a link's target") << "notes.txt" << true << QStringList{"/Notes.Link.File|/home/anna/notes.txt"};
        QTest::newRow("by name and by target, in walk order") << "anna" << true
                                           << QStringList{"/Notes.Link.File|/home/anna/notes.txt", "/Contacts/Anna.Node|"};
        QTest::newRow("unreadable entry by name") << "big" << true << QStringList{"/Big.Node|"};
        QTest::newRow("name beyond ASCII, any case")
            << QString::fromUtf16(u"ZO\u00CB") << false << QStringList{QString::fromUtf16(u"/Contacts/Zo\u00EB.Node|")};
        QTest::newRow("UTF-8 value, any case")
            << QString::fromUtf16(u"\u0141\u00D3D\u0179") << true
            << QStringList{QString::fromUtf16(u"/Contacts/Zo\u00EB.Node|\u0141\u00F3d\u017A")};
        QTest::newRow("Windows-1252 value, any case")
            << QString::fromUtf16(u"CR\u00C8ME") << true
            << QStringList{QString::fromUtf16(u"/Contacts/Cafe.Node|caf\u00E9 cr\u00E8me")};
        QTest::newRow("nothing typed, nothing found") << "" << true << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(bool, values);
        QFETCH(QStringList, hits);
        QCOMPARE(found(m_search, m_c->root(), text, values), hits);
    }

    // A value search stops at entries whose lines are still being read, and goes on when they
    // come; nothing is skipped.
    void valueSearchWaitsForLines()
    {
        CatalogueSearch search;
        search.setEntries(m_search.entries());
        search.start("apple", true);
        QVERIFY(!search.step(100));
        QVERIFY(search.waitingForLines());
        QList<QStringList> lines;
        for (const CatalogueEntry& entry : search.entries())
            lines.append(CatalogueSearch::searchableLines(entry));
        search.addLines(0, lines.mid(0, 3));
        QVERIFY(!search.step(100));
        search.addLines(3, lines.mid(3));
        QVERIFY(search.step(100));
        QCOMPARE(search.hits().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
