// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/EntryReader.h"
#include "store/ItemDiff.h"
#include "store/ItemMerge.h"
#include "store/TextEncoding.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zorbelt;

Q_DECLARE_METATYPE(QList<MergedItem>)

namespace zorbelt {
char* toString(const MergedItem& item)
{
    const char* side = item.side == MergeSide::Ours ? "+o" : item.side == MergeSide::Theirs ? "+t" : "";
    return QTest::toString(item.text + side + (item.conflict ? "!" : ""));
}
} // namespace zorbelt

namespace {

// Items as the value box has them, with marks for what a merge says of each: "+o" ours only,
// "+t" theirs only, "!" a place both changed differently.
QList<MergedItem> marked(const QStringList& spelled)
{
    QList<MergedItem> items;
    for (QString item : spelled) {
        MergedItem merged;
        if (item.endsWith(u'!')) {
            merged.conflict = true;
            item.chop(1);
        }
        if (item.endsWith(QLatin1String("+o")))
            merged.side = MergeSide::Ours;
        else if (item.endsWith(QLatin1String("+t")))
            merged.side = MergeSide::Theirs;
        if (merged.side != MergeSide::Both)
            item.chop(2);
        merged.text = item;
        items.append(merged);
    }
    return items;
}

// The items an entry written in encoding reads back as.
QStringList throughFile(const QStringList& items, TextEncoding encoding)
{
    EncodedText encoded = encodeText(items.join(QStringLiteral("\r\n")), encoding);
    if (!items.isEmpty())
        encoded.bytes.append("\r\n");
    return parseEntry(encoded.bytes).items;
}

} // namespace

class TestMerge : public QObject
{
    Q_OBJECT

private slots:
    void threeWay_data()
    {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("ours");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("both added at the end")
            << QStringList{"a", "b"} << QStringList{"a", "b", "c"} << QStringList{"a", "b", "d"}
            << QStringList{"a", "b", "c+o", "d+t"};
        QTest::newRow("both added the same")
            << QStringList{"a"} << QStringList{"a", "c"} << QStringList{"a", "c"}
            << QStringList{"a", "c"};
        QTest::newRow("added in different places")
            << QStringList{"a", "b", "c"} << QStringList{"x", "a", "b", "c"}
            << QStringList{"a", "b", "c", "y"} << QStringList{"x+o", "a", "b", "c", "y+t"};
        QTest::newRow("removed on one side, the other as it was")
            << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << QStringList{"a", "b", "c"}
            << QStringList{"a", "c"};
        QTest::newRow("removed on one side, added on the other")
            << QStringList{"a", "b", "c"} << QStringList{"a", "c"}
            << QStringList{"a", "b", "c", "d"} << QStringList{"a", "c", "d+t"};
        QTest::newRow("both removed one item")
            << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << QStringList{"a", "c"}
            << QStringList{"a", "c"};
        QTest::newRow("changed differently")
            << QStringList{"a", "b", "c"} << QStringList{"a", "b1", "c"}
            << QStringList{"a", "b2", "c"} << QStringList{"a", "b1+o!", "b2+t!", "c"};
        QTest::newRow("changed on one side, removed on the other")
            << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << QStringList{"a", "b2", "c"}
            << QStringList{"a", "b2+t!", "c"};
        QTest::newRow("neighbours changed on each side")
            << QStringList{"a", "b", "c", "d"} << QStringList{"a", "B", "c", "d"}
            << QStringList{"a", "b", "C", "d"} << QStringList{"a", "B+o", "C+t", "d"};
        QTest::newRow("from nothing")
            << QStringList{} << QStringList{"a"} << QStringList{"b"}
            << QStringList{"a+o", "b+t"};
        QTest::newRow("a repeated item added once more")
            << QStringList{"a", "x"} << QStringList{"a", "x", "a"} << QStringList{"a", "x"}
            << QStringList{"a", "x", "a+o"};
    }
    void threeWay()
    {
        QFETCH(QStringList, base);
        QFETCH(QStringList, ours);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QCOMPARE(mergeItems(base, ours, theirs), marked(merged));
    }

    void twoWayKeepsEverything()
    {
        QCOMPARE(mergeItems(QStringList{"a", "b", "c"}, QStringList{"a", "x", "c", "d"}),
                 marked({"a", "b+o", "x+t", "c", "d+t"}));
        QCOMPARE(mergeItems(QStringList{}, QStringList{"a"}), marked({"a+t"}));
    }

    void diffCounts()
    {
        const ItemCounts counts = countChanges({"a", "b", "c", "d"}, {"a", "c", "x", "y", "z"});
        QCOMPARE(counts.added, 3);
        QCOMPARE(counts.removed, 2);
    }

    // Lists that differ everywhere are still matched, by their items held once, and nothing is
    // lost merging them.
    void listsThatDifferEverywhere()
    {
        QStringList base, ours, theirs;
        for (int i = 0; i < 6000; ++i) {
            base.append(QString::number(i));
            ours.append(QString::number(i % 2 ? i : -i - 1));
            theirs.append(QString::number(i % 3 ? i : -i - 1));
        }
        const QList<std::pair<qsizetype, qsizetype>> matches = matchItems(base, ours);
        QCOMPARE(matches.size(), 3000);
        const QStringList merged = mergedTexts(mergeItems(base, ours, theirs));
        for (const QString& item : ours + theirs) {
            if (!base.contains(item))
                QVERIFY2(merged.contains(item), qPrintable(item));
        }
    }

    // The merge's laws, on random edits of random lists read through an entry file in each
    // encoding: a side that did nothing yields the other; two equal sides yield that; nothing
    // either side added is lost; nothing neither side holds appears.
    void mergeLaws_data()
    {
        QTest::addColumn<int>("encoding");
        QTest::newRow("UTF-8") << int(TextEncoding::Utf8);
        QTest::newRow("Windows-1252") << int(TextEncoding::Windows1252);
    }
    void mergeLaws()
    {
        QFETCH(int, encoding);
        const QStringList alphabet = {"Äpfel", "Birnen", "café", "naïve", "Tee", "Brot",
                                      "Milch", "Öl",    "Zucker", "Salz"};
        QRandomGenerator random(20261214 + encoding);
        const auto pick = [&] { return alphabet[random.bounded(int(alphabet.size()))]; };
        const auto edited = [&](QStringList list) {
            const int edits = random.bounded(6);
            for (int e = 0; e < edits; ++e) {
                const int at = random.bounded(int(list.size()) + 1);
                switch (random.bounded(3)) {
                case 0:
                    list.insert(at, pick());
                    break;
                case 1:
                    if (at < list.size())
                        list.removeAt(at);
                    break;
                default:
                    if (at < list.size())
                        list[at] = pick();
                }
            }
            return list;
        };
        const auto read = [&](const QStringList& items) {
            return throughFile(items, TextEncoding(encoding));
        };
        for (int round = 0; round < 2000; ++round) {
            QStringList base;
            for (int i = random.bounded(12); i > 0; --i)
                base.append(pick());
            base = read(base);
            const QStringList ours = read(edited(base));
            const QStringList theirs = read(edited(base));
            const QString seen = QString("round %1: base %2, ours %3, theirs %4")
                                     .arg(round)
                                     .arg(base.join(','), ours.join(','), theirs.join(','));
            QCOMPARE(mergedTexts(mergeItems(base, ours, base)), ours);
            QCOMPARE(mergedTexts(mergeItems(base, base, theirs)), theirs);
            QCOMPARE(mergedTexts(mergeItems(base, ours, ours)), ours);
            const QStringList merged = mergedTexts(mergeItems(base, ours, theirs));
            for (const QString& item : alphabet) {
                const qsizetype was = base.count(item);
                const qsizetype now = merged.count(item);
                QVERIFY2(now >= ours.count(item) - was && now >= theirs.count(item) - was,
                         qPrintable(seen + ": lost an added " + item));
                if (now > 0)
                    QVERIFY2(ours.contains(item) || theirs.contains(item), qPrintable(seen));
            }
            const QStringList both = mergedTexts(mergeItems(ours, theirs));
            for (const QString& item : ours + theirs)
                QVERIFY2(both.count(item) >= std::max(ours.count(item), theirs.count(item)),
                         qPrintable(seen + ": two-way lost " + item));
        }
    }
};

QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
