// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's trash as any file manager reads it: a removed entry lands there with the note of
// where it came from, and comes back to exactly that place.
#include "store/Failure.h"
#include "store/Trash.h"
#include "tests/support/HostUser.h"
#include "tests/support/Catalogue.h"
#include "tests/support/Faults.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

[[maybe_unused]] QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.description();
    }
    return QStringLiteral("<no failure>");
}

// The info file's fields, as a file manager reads them.
[[maybe_unused]] QMap<QString, QString> infoFields(const QString& path)
{
    QMap<QString, QString> fields;
    const QList<QByteArray> lines = Catalogue::read(path).split('\n');
    for (const QByteArray& line : lines) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            fields.insert(QString::fromLatin1(line.left(eq)), QString::fromLatin1(line.mid(eq + 1)));
    }
    fields.insert("header", QString::fromLatin1(lines.value(0)));
    return fields;
}

[[maybe_unused]] int modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace

class TestTrash : public QObject
{
    Q_OBJECT

private:
    // A home of the test's own with no data folder yet, on the catalogue's drive.
    QTemporaryDir m_home;
    Catalogue m_catalogue;
    QString trash() const { return m_home.path() + "/.local/share/Trash"; }

private slots:
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qunsetenv("XDG_DATA_HOME");
    }

    void toHomeTrashAndBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Shopping.Node";
        QTest::newRow("blank and percent") << "50% off.Node";
        QTest::newRow("non-ASCII") << QString::fromUtf16(u"\u6771\u4EAC.Link.File");
    }
    void toHomeTrashAndBack()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash of Linux desktops; Windows has its Recycle Bin");
#else
        QFETCH(QString, name);
        const QString path = m_catalogue.put("Contacts/" + name, "Anna\r\n");
        QVERIFY(!QFileInfo::exists(m_home.path() + "/.local/share"));

        const TrashedFile trashed = moveToTrash(path);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(trashed.original, path);
        QCOMPARE(trashed.inTrash, trash() + "/files/" + name);
        QCOMPARE(Catalogue::read(trashed.inTrash), QByteArray("Anna\r\n"));
        // The trash is made private, as the desktop makes it.
        QCOMPARE(modeOf(trash()), 0700);
        // What a file manager reads to restore it: the absolute path, percent-encoded, and when.
        const auto fields = infoFields(trash() + "/info/" + name + ".trashinfo");
        QCOMPARE(trashed.info, trash() + "/info/" + name + ".trashinfo");
        QCOMPARE(fields.value("header"), QStringLiteral("[Trash Info]"));
        QCOMPARE(QUrl::fromPercentEncoding(fields.value("Path").toLatin1()), path);
        QVERIFY(!fields.value("Path").contains(u' '));
        const QDateTime when = QDateTime::fromString(fields.value("DeletionDate"), Qt::ISODate);
        QVERIFY(when.isValid());
        QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 60);

        restoreFromTrash(trashed, path);
        QCOMPARE(Catalogue::read(path), QByteArray("Anna\r\n"));
        QVERIFY(!QFileInfo::exists(trashed.inTrash));
        QVERIFY(!QFileInfo::exists(trashed.info));
#endif
    }

    // Two entries of one name (from two branches) each keep their own place in the trash.
    void sameNameTwice()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash of Linux desktops; Windows has its Recycle Bin");
#else
        const QString first = m_catalogue.put("Shopping.Node", "root\r\n");
        const QString second = m_catalogue.put("Contacts/Shopping.Node", "contacts\r\n");
        const TrashedFile a = moveToTrash(first);
        const TrashedFile b = moveToTrash(second);
        QVERIFY(a.inTrash != b.inTrash);
        QCOMPARE(Catalogue::read(a.inTrash), QByteArray("root\r\n"));
        QCOMPARE(Catalogue::read(b.inTrash), QByteArray("contacts\r\n"));
        restoreFromTrash(b, second);
        restoreFromTrash(a, first);
        QCOMPARE(Catalogue::read(first), QByteArray("root\r\n"));
        QCOMPARE(Catalogue::read(second), QByteArray("contacts\r\n"));
#endif
    }

    // A file left in the trash without its info (a file manager that crashed while it moved one
    // there) is someone's too: it is never replaced; ours takes the next free name.
    void aFileWithoutItsInfoIsNeverReplaced()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash's layout does not exist on Windows");
#else
        const QString path = m_catalogue.put("Shopping.Node", "ours\r\n");
        const TrashedFile first = moveToTrash(m_catalogue.put("Other.Node", "x\r\n"));
        QVERIFY(QFile::remove(first.info)); // makes the trash, then leaves a stray file there
        Catalogue::write(trash() + "/files/Shopping.Node", "a stray one\r\n");
        Catalogue::write(trash() + "/files/Shopping.Node (2)", "another stray\r\n");

        const TrashedFile trashed = moveToTrash(path);
        QCOMPARE(trashed.inTrash, trash() + "/files/Shopping.Node (3)");
        QCOMPARE(trashed.info, trash() + "/info/Shopping.Node (3).trashinfo");
        QCOMPARE(Catalogue::read(trash() + "/files/Shopping.Node"), QByteArray("a stray one\r\n"));
        QCOMPARE(Catalogue::read(trash() + "/files/Shopping.Node (2)"),
                 QByteArray("another stray\r\n"));
        QCOMPARE(Catalogue::read(trashed.inTrash), QByteArray("ours\r\n"));
        // The infos claimed on the way are not left behind to name the strays.
        QVERIFY(!QFileInfo::exists(trash() + "/info/Shopping.Node.trashinfo"));
        QVERIFY(!QFileInfo::exists(trash() + "/info/Shopping.Node (2).trashinfo"));
        restoreFromTrash(trashed, path);
        QCOMPARE(Catalogue::read(path), QByteArray("ours\r\n"));
#endif
    }

    void failures()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash of Linux desktops; Windows has its Recycle Bin");
#else
        // A missing entry says so in the host's words; nothing is made in the trash.
        QCOMPARE(failureOf([&] { moveToTrash(m_catalogue.root() + "/gone.Node"); }),
                 QStringLiteral("No such file or directory"));
        QVERIFY(!QFileInfo::exists(trash() + "/info/gone.Node.trashinfo"));

        // Putting back never replaces what took the name meanwhile.
        const QString path = m_catalogue.put("a.Node", "old\r\n");
        const TrashedFile trashed = moveToTrash(path);
        Catalogue::write(path, "new\r\n");
        QCOMPARE(failureOf([&] { restoreFromTrash(trashed, path); }),
                 QStringLiteral("File exists"));
        QCOMPARE(Catalogue::read(path), QByteArray("new\r\n"));
        QCOMPARE(Catalogue::read(trashed.inTrash), QByteArray("old\r\n"));

        // Emptied from the trash: it cannot come back, and the message says why.
        QVERIFY(QFile::remove(trashed.inTrash));
        QVERIFY(failureOf([&] { restoreFromTrash(trashed, path + "2"); })
                    .contains("no longer in the trash"));
#endif
    }

    // A drive of its own (a stick): the trash is the drive's ".Trash-UID", and the info's path
    // is relative to the drive's top, so it restores wherever the stick is mounted.
    void driveTrash()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash of Linux desktops; Windows has its Recycle Bin");
#else
        SmallDisk stick(m_catalogue.temp() + "/stick", "4m");
        if (!stick.mounted())
            QSKIP("a drive of its own needs root to mount a tmpfs");
        const QString path =
            Catalogue::write(m_catalogue.temp() + "/stick/Database/Sub/e.Node", "on the stick\r\n");
        const QString own = m_catalogue.temp() + "/stick/.Trash-" + userNumber();
        const TrashedFile trashed = moveToTrash(path);
        QCOMPARE(trashed.inTrash, own + "/files/e.Node");
        QCOMPARE(modeOf(own), 0700);
        QCOMPARE(infoFields(own + "/info/e.Node.trashinfo").value("Path"),
                 QStringLiteral("Database/Sub/e.Node"));
        QVERIFY(!QFileInfo::exists(trash())); // the home trash is on another drive
        restoreFromTrash(trashed, path);
        QCOMPARE(Catalogue::read(path), QByteArray("on the stick\r\n"));
#endif
    }

    // A drive whose trash cannot be used: a file, or a link someone put under the trash's name,
    // is never written through. Removing there would be for good, and the caller is told so.
    void noUsableTrash_data()
    {
        QTest::addColumn<QString>("made");
        QTest::newRow("a file under the trash's name") << "file";
        QTest::newRow("a link to elsewhere") << "link";
    }
    void noUsableTrash()
    {
#ifdef Q_OS_WIN
        QSKIP("the freedesktop.org trash of Linux desktops; Windows has its Recycle Bin");
#else
        QFETCH(QString, made);
        SmallDisk stick(m_catalogue.temp() + "/stick", "4m");
        if (!stick.mounted())
            QSKIP("a drive of its own needs root to mount a tmpfs");
        const QString path = Catalogue::write(m_catalogue.temp() + "/stick/e.Node", "kept\r\n");
        const QString own = m_catalogue.temp() + "/stick/.Trash-" + userNumber();
        const QString elsewhere = m_catalogue.temp() + "/elsewhere";
        if (made == "file") {
            Catalogue::write(own, "not a folder");
        } else {
            QDir().mkpath(elsewhere);
            QVERIFY(QFile::link(elsewhere, own));
        }
        bool noTrash = false;
        try {
            moveToTrash(path);
        } catch (const NoTrash&) {
            noTrash = true;
        }
        QVERIFY(noTrash);
        QCOMPARE(Catalogue::read(path), QByteArray("kept\r\n"));
        QVERIFY(!QFileInfo::exists(elsewhere + "/files"));
#endif
    }

    // Windows keeps removed files in its Recycle Bin: an entry goes there whole and comes back
    // under its own name or another one; once given back the bin no longer holds it.
    void recycleBinTakesAndGivesBack()
    {
#ifndef Q_OS_WIN
        QSKIP("the Recycle Bin is Windows'; Linux desktops keep the trash tested above");
#else
        const QString path = m_catalogue.put("Shopping.Node", "Milk\r\n");
        const TrashedFile trashed = moveToTrash(path);
        QVERIFY(!QFileInfo::exists(path));
        restoreFromTrash(trashed, path);
        QCOMPARE(Catalogue::read(path), QByteArray("Milk\r\n"));

        const TrashedFile again = moveToTrash(path);
        const QString other = m_catalogue.root() + "/Shopping (2).Node";
        restoreFromTrash(again, other);
        QCOMPARE(Catalogue::read(other), QByteArray("Milk\r\n"));
        QVERIFY(!QFileInfo::exists(path));
        bool gone = false;
        try {
            restoreFromTrash(again, path);
        } catch (const GoneFromTrash&) {
            gone = true;
        }
        QVERIFY(gone);
        QVERIFY(!QFileInfo::exists(path));

        // A missing entry is a failure in the host's words, never a question about the bin.
        const QString missing = failureOf([&] { moveToTrash(m_catalogue.root() + "/gone.Node"); });
        QVERIFY(missing != "<no failure>");
        bool noTrash = false;
        try {
            moveToTrash(m_catalogue.root() + "/gone.Node");
        } catch (const NoTrash&) {
            noTrash = true;
        } catch (const Failure&) {
        }
        QVERIFY(!noTrash);
#endif
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "tst_trash.moc"
