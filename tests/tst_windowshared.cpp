// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on a catalogue that others write too: the question before an Update over an
// unseen change, and the lists and the link view following the disk, through the real watcher.
#include "platform/Host.h"
#include "store/FolderLock.h"
#include "tests/support/Catalogue.h"
#include "tests/support/FailureReport.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// A change shows within the watcher's delay and a re-read; this leaves room for a slow machine.
constexpr int kFollowMs = 3000;

} // namespace

class TestWindowShared : public WindowTest
{
    Q_OBJECT

private:
    bool listed(const QString& name) { return indexOf(control<QListView>("File"), name).isValid(); }
    QString entry(const QString& name) { return joinPath(m_catalogue->root(), name); }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        m_catalogue->put("Shopping.Node", "milk\r\n");
        startWindow();
    }
    void cleanup() { closeWindow(); }

    // The real question box: its title and text, Cancel the default, and each way out doing what
    // it says. Escape is Cancel.
    void updateOverAnUnseenChangeAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("shown");
        QTest::newRow("overwrite") << "Overwrite" << QByteArray("milk\r\nmine\r\n") << "milk\nmine";
        QTest::newRow("reload") << "Reload" << QByteArray("milk\r\ntheirs\r\n") << "milk\ntheirs\n";
        QTest::newRow("cancel") << "Cancel" << QByteArray("milk\r\ntheirs\r\n") << "milk\nmine";
        QTest::newRow("escape") << "Escape" << QByteArray("milk\r\ntheirs\r\n") << "milk\nmine";
    }
    void updateOverAnUnseenChangeAsks()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, shown);
        openEntry("Shopping.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "mine");
        Catalogue::write(entry("Shopping.Node"), "milk\r\ntheirs\r\n"); // another window's save

        SeenBox seen;
        answerNextBox(answer, seen);
        click("Update");
        QCOMPARE(seen.title, QStringLiteral("Can't update!"));
        QCOMPARE(seen.text, QStringLiteral("Shopping.Node was changed on disk since you opened it."));
        QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), onDisk);
        QCOMPARE(value->toPlainText(), shown);
        QVERIFY(m_reports.isEmpty());
    }

    // An Update that finds another window's save holding the folder waits beside the window: the
    // window keeps painting, a box says what it waits for, closing it meanwhile waits for the
    // save, and the save is written once the other lets go.
    void anUpdateWaitingForAnotherWindowIsNotDropped()
    {
        openEntry("Shopping.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "mine");

        auto other = std::make_unique<FolderLock>(m_catalogue->root());
        QVERIFY(other->held());
        bool ticked = false;
        QString boxText;
        bool closedAtOnce = true;
        const QObject scope; // the timers go with the test, whatever way it ends
        QTimer::singleShot(100, &scope, [&] { ticked = true; });
        QTimer::singleShot(600, &scope, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top != m_window.get() && top->isVisible() && top->windowTitle() == "Update") {
                    if (auto* label = top->findChild<QLabel*>())
                        boxText = label->text();
                }
            }
            closedAtOnce = m_window->close();
            other.reset();
        });
        click("Update");
        QVERIFY(ticked);
        QCOMPARE(boxText, QStringLiteral("Waiting for another window to finish saving in %1...")
                              .arg(QFileInfo(m_catalogue->root()).fileName()));
        QVERIFY(!closedAtOnce);
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("milk\r\nmine\r\n"));
        QTRY_VERIFY(!m_window->isVisible());
        QVERIFY(m_reports.isEmpty());
        QVERIFY(m_unsavedQuestions.isEmpty());
    }

    // Entries made, renamed and removed outside show in the list without leaving the branch; the
    // chosen entry and the typed text stay.
    void listsFollowOutsideChanges()
    {
        m_catalogue->put("Gone.Node", "x\r\n");
        QVERIFY(clickRow(control<QListView>("File"), "Shopping.Node"));
        QVERIFY(!listed("Gone.Node")); // listed only once the disk is followed
        QTRY_VERIFY_WITH_TIMEOUT(listed("Gone.Node"), kFollowMs);

        m_catalogue->put("Made outside.Node", "x\r\n");
        QVERIFY(QFile::remove(entry("Gone.Node")));
        QTRY_VERIFY_WITH_TIMEOUT(listed("Made outside.Node") && !listed("Gone.Node"), kFollowMs);
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("Shopping.Node"));
        QCOMPARE(control<QListView>("File")->currentIndex().data().toString(), QStringLiteral("Shopping.Node"));

        // The shown branch removed: the window moves up to its parent, without a message.
        const QString sub = m_catalogue->mkdir("Sub");
        m_catalogue->put("Sub/In.Node", "x\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(indexOf(control<QListView>("Dir"), "Sub").isValid(), kFollowMs);
        m_window->browser().setBranchPath(sub);
        QVERIFY(QDir(sub).removeRecursively());
        QTRY_COMPARE_WITH_TIMEOUT(m_window->browser().state().dirPath, m_catalogue->root(), kFollowMs);
        QTRY_VERIFY_WITH_TIMEOUT(!indexOf(control<QListView>("Dir"), "Sub").isValid(), kFollowMs);
        QVERIFY(m_reports.isEmpty());
    }

    // An open value entry nobody typed into shows what another writer saved.
    void anUneditedValueFollows()
    {
        openEntry("Shopping.Node");
        Catalogue::write(entry("Shopping.Node"), "milk\r\nbread\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(control<QPlainTextEdit>("xValue")->toPlainText(), QStringLiteral("milk\nbread\n"), kFollowMs);
    }

    // The link view shows its file as it is: an append shows (and a view at the end stays at the
    // end), a rewrite and a truncation are read again, a rotated file is reopened; a copy of
    // everything is exactly the file.
    void theLinkViewFollowsItsFile()
    {
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + "\n";
        const QString log = Catalogue::write(m_catalogue->temp() + "/app.log", lines);
        m_catalogue->put("Log.Link.File", log.toUtf8() + "\r\n");
        click("FileLink");
        openEntry("Log.Link.File");
        auto* view = qobject_cast<LinkView*>(shownValueBox(m_window.get()));
        QVERIFY(view);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End);
        auto copyAll = [&] {
            QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
            return QGuiApplication::clipboard()->text();
        };
        auto fileText = [&] { return QString::fromLatin1(Catalogue::read(log)).chopped(1); };

        {
            QFile file(log);
            QVERIFY(file.open(QIODevice::Append));
            file.write("appended\n");
        }
        QTRY_COMPARE_WITH_TIMEOUT(view->lines()->lineCount(), 301, kFollowMs);
        QTRY_COMPARE_WITH_TIMEOUT(view->firstShownLine() + view->shownLineCount(), 301, kFollowMs);
        QCOMPARE(copyAll(), fileText());

        // Rewritten in place with longer lines: read again, the view keeps its line.
        QTest::keyClick(view, Qt::Key_Home);
        view->verticalScrollBar()->setValue(10);
        QByteArray longer;
        for (int i = 0; i < 300; ++i)
            longer += "a much longer line than before, number " + QByteArray::number(i) + "\n";
        Catalogue::write(log, longer);
        QTRY_COMPARE_WITH_TIMEOUT(shownValueText(m_window.get()), QString::fromLatin1(longer), kFollowMs);
        QCOMPARE(view->firstShownLine(), 10);
        QCOMPARE(copyAll(), fileText());

        // Truncated: no line that is gone is shown.
        Catalogue::write(log, "short\n");
        QTRY_COMPARE_WITH_TIMEOUT(shownValueText(m_window.get()), QStringLiteral("short\n"), kFollowMs);

        // Rotated: the new file under the name.
        QVERIFY(QFile::rename(log, log + ".1"));
        Catalogue::write(log, "after rotation\n");
        QTRY_COMPARE_WITH_TIMEOUT(shownValueText(m_window.get()), QStringLiteral("after rotation\n"), kFollowMs);
        QCOMPARE(copyAll(), QStringLiteral("after rotation"));
    }
};

QTEST_MAIN(TestWindowShared)
#include "tst_windowshared.moc"
