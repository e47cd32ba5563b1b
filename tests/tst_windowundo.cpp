// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, used as people use it: the caption says which entry the boxes hold, a slip
// on a key is taken back with Ctrl+Z, the questions are real boxes with Cancel the default, and a
// failed refresh says why in the view.
#include "tests/support/HostText.h"
#include "tests/support/Catalogue.h"
#include "tests/support/WindowDriver.h"
#include "tests/support/WindowTest.h"
#include "window/DirList.h"
#include "window/LinkView.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbelt;
using namespace zorbelt::test;

class TestWindowUndo : public WindowTest
{
    Q_OBJECT

    QString entry(const QString& name) { return joinPath(m_catalogue->root(), name); }
    void goTo(const QString& branch) { QVERIFY(clickRow(control<DirList>("Dir"), branch, true)); }
    void pressOn(QWidget* widget, const QKeySequence& keys)
    {
        QTest::keySequence(widget, keys);
    }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        m_catalogue->put("Shopping.Node", "Apples\r\n");
        m_catalogue->put("A.Node", "a\r\n");
        m_catalogue->put("Contacts/Anna.Node", "Anna\r\n");
        m_catalogue->put("Contacts/Shopping.Node", "Contacts list\r\n");
        m_catalogue->put("Gone.Link.File", m_catalogue->temp().toUtf8() + "/no such file\r\n");
        m_catalogue->put("Bad.Link.Port", "99999\r\n");
        QFile::copy(QCoreApplication::applicationDirPath() + "/Kelvorn.exe",
                    joinPath(m_catalogue->program(), "Kelvorn.exe"));
        startWindow();
    }
    void cleanup() { closeWindow(); }

    void captionNamesTheOpenEntry()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbelt"));
        QVERIFY(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
        goTo("Contacts");
        openEntry("Anna.Node");
        const QString caption = QString::fromUtf16(u"Zorbelt \u2014 Contacts/Anna.Node");
        QCOMPARE(m_window->windowTitle(), caption);
        QCOMPARE(control<QPlainTextEdit>("xValue")->accessibleDescription(),
                 QStringLiteral("Contacts/Anna.Node"));
        goTo("prog");
        QCOMPARE(m_window->windowTitle(), caption); // wherever the user goes
        goTo("Contacts");
        QVERIFY(clickRow(control<QListView>("File"), "Anna.Node"));
        click("Remove");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbelt"));
    }

    // A click on Remove leaves the focus on the button, so Ctrl+Z right after undoes it, and
    // Ctrl+Shift+Z does it again; the entry brought back is chosen in the list.
    void ctrlZAfterARemove()
    {
        QVERIFY(clickRow(control<QListView>("File"), "A.Node"));
        click("Remove");
        QVERIFY(!QFileInfo::exists(entry("A.Node")));
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Remove"));
        pressOn(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Catalogue::read(entry("A.Node")), QByteArray("a\r\n"));
        QCOMPARE(control<QLineEdit>("FN")->text(), QStringLiteral("A.Node"));
        auto* list = control<QListView>("File");
        QCOMPARE(list->currentIndex().data().toString().trimmed(), QStringLiteral("A.Node"));
        pressOn(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QVERIFY(!QFileInfo::exists(entry("A.Node")));
        QVERIFY(!indexOf(list, "A.Node").isValid());
        QVERIFY(m_reports.isEmpty());
    }

    // In a text box Ctrl+Z is the box's own: it takes back typing, never a command.
    void ctrlZInATextBoxIsTheBoxs()
    {
        QVERIFY(clickRow(control<QListView>("File"), "A.Node"));
        click("Remove");
        openEntry("Shopping.Node");
        auto* value = control<QPlainTextEdit>("xValue");
        value->setFocus();
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "Pears");
        pressOn(value, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(value->toPlainText(), QStringLiteral("Apples\n"));
        QVERIFY(!QFileInfo::exists(entry("A.Node")));
        auto* name = control<QLineEdit>("FN");
        name->setFocus();
        QTest::keyClicks(name, "xy");
        pressOn(name, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(!QFileInfo::exists(entry("A.Node")));
    }

    // The question before removing an entry the user never chose is a real box: it names the
    // entry, Cancel is the default and Escape's, and only Remove removes.
    void removeQuestionIsABox_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("escape") << "Escape" << false;
        QTest::newRow("cancel") << "Cancel" << false;
        QTest::newRow("remove") << "Remove" << true;
    }
    void removeQuestionIsABox()
    {
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        openEntry("Shopping.Node");
        goTo("Contacts");
        SeenBox seen;
        answerNextBox(answer, seen);
        click("Remove");
        QCOMPARE(seen.text, QStringLiteral("Remove Contacts/Shopping.Node?"));
        QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(QFileInfo::exists(entry("Contacts/Shopping.Node")), !removed);
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Apples\r\n"));
    }

    // Ctrl+S after a move asks where: Cancel is the default and Escape's, and writes nothing.
    void saveWhereQuestionIsABox()
    {
        openEntry("Shopping.Node");
        goTo("Contacts");
        auto* value = control<QPlainTextEdit>("xValue");
        value->moveCursor(QTextCursor::End);
        QTest::keyClicks(value, "Pears");
        SeenBox seen;
        answerNextBox("Escape", seen);
        pressOn(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
        QVERIFY(seen.text.contains("Shopping.Node"));
        QCOMPARE(Catalogue::read(entry("Shopping.Node")), QByteArray("Apples\r\n"));
        QCOMPARE(Catalogue::read(entry("Contacts/Shopping.Node")), QByteArray("Contacts list\r\n"));
    }

    // The port-check tool refuses a target in its own words, on its error output: the view shows
    // them, and the capture file keeps the standard output alone.
    void refusedPortTargetShowsTheToolsWords()
    {
        click("PortLink");
        openEntry("Bad.Link.Port");
        QTRY_VERIFY(!m_window->browser().state().running);
        auto* view = control<LinkView>("xValue");
        QVERIFY2(view->note().startsWith("Kelvorn.exe: the ports are numbers from 1 to 65535"),
                 qPrintable(view->note()));
        QVERIFY(!Catalogue::read(joinPath(m_catalogue->program(), "Temp.txt")).contains("ports"));
    }

    // A failure's box keeps the host's words and names what the command was aimed at.
    void failureBoxNamesItsTarget()
    {
        m_answers.realFailures = true;
        goTo("Contacts");
        QTest::keyClicks(control<QLineEdit>("FN"), "gone.Node");
        SeenBox seen;
        QString informative;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            informative = box->informativeText();
            seen.text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        click("Remove");
        QCOMPARE(seen.text, hostText(HostError::FileNotFound));
        QCOMPARE(informative, QStringLiteral("Contacts/gone.Node"));
    }

    // A refresh that fails says why inside the view, greyed, and the reason is not a value: a
    // copy of everything leaves it out.
    void failedRefreshSaysWhyInTheView()
    {
        click("FileLink");
        openEntry("Gone.Link.File");
        auto* view = control<LinkView>("xValue");
        QVERIFY(view->isVisible());
        QCOMPARE(view->note(), hostText(HostError::FileNotFound));
        QCOMPARE(shownValueText(m_window.get()), QString());
        view->setFocus();
        QTest::keySequence(view, QKeySequence::SelectAll);
        QCOMPARE(view->selectedText(), QString());
        QVERIFY(m_reports.isEmpty()); // no box
        // Typing a target that loads clears the reason.
        const QString file = Catalogue::write(m_catalogue->temp() + "/there.txt", "here\r\n");
        auto* target = control<QLineEdit>("yValue");
        target->selectAll();
        QTest::keyClicks(target, file);
        click("Freshen");
        QCOMPARE(view->note(), QString());
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("here\n"));
    }
};

QTEST_MAIN(TestWindowUndo)
#include "tst_windowundo.moc"
