// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German, as a desktop set to German shows it: the program's texts and Qt's own
// buttons translated, every access key still unique and every caption fitting; the program's
// name and the words of the file format as they are.
#include "tests/support/WindowTest.h"
#include "window/FindWindow.h"
#include "window/Frame.h"
#include "window/Translations.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTreeView>

using namespace zorbelt;
using namespace zorbelt::test;

class TestTranslations : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany))); }

    void init()
    {
        m_catalogue = std::make_unique<Catalogue>("prog");
        m_catalogue->put("Shopping.Node", "Apples\r\n");
        m_catalogue->put("Empty.Node", "");
        startWindow();
    }
    void cleanup() { closeWindow(); }

    // At the desktop's font and at a large one: the German captions are longer, and the layout
    // grows until every one fits.
    void theWindowSpeaksGerman_data()
    {
        QTest::addColumn<qreal>("points"); // 0: the desktop's font as it is
        QTest::newRow("the desktop's font") << 0.0;
        QTest::newRow("16 points") << 16.0;
    }
    void theWindowSpeaksGerman()
    {
        QFETCH(qreal, points);
        const QFont desktop = QApplication::font();
        auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        if (points > 0) {
            QFont font = desktop;
            font.setPointSizeF(points);
            QApplication::setFont(font);
            startWindow();
        }
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Zorbelt"));
        QCOMPARE(control<QPushButton>("Add")->text(), QStringLiteral("&Hinzufügen"));
        QCOMPARE(control<QRadioButton>("Branch")->text(), QStringLiteral("Zwe&ig"));
        QCOMPARE(control<QPushButton>("Update")->toolTip(), QStringLiteral("Aktualisieren (Strg+S)"));
        QStringList keys;
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>()) {
            keys.append(QKeySequence::mnemonic(button->text()).toString());
            QVERIFY2(captionFits(button), qPrintable(button->text()));
        }
        for (Frame* frame : m_window->findChildren<Frame*>())
            keys.append(QKeySequence::mnemonic(frame->title()).toString());
        QCOMPARE(keys.size(), 15);
        QVERIFY(!keys.contains(QString()));
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    // A message's title is the program's, in German; the placeholder of an empty entry is a word
    // of the file format and stays as it is.
    void messagesInGermanFileWordsAsTheyAre()
    {
        QTest::keyClicks(control<QLineEdit>("FN"), "Shopping");
        click("Add");
        QCOMPARE(m_reports.size(), 1);
        QCOMPARE(m_reports.first().title, QStringLiteral("Hinzufügen nicht möglich!"));
        openEntry("Empty.Node");
        QCOMPARE(shownValueText(m_window.get()), QStringLiteral("[Empty]\n"));
    }

    // Find speaks German too: its columns, and its count in the plural it needs.
    void findSpeaksGerman()
    {
        m_catalogue->put("Shopping2.Node", "Pears\r\n");
        m_window->openFind();
        FindWindow* find = m_window->findWindow();
        auto* results = find->findChild<QTreeView*>("FindResults");
        QStringList headers;
        for (int column = 0; column < results->model()->columnCount(); ++column)
            headers.append(results->model()->headerData(column, Qt::Horizontal).toString());
        QCOMPARE(headers, (QStringList{"Name", "Zweig", "Art", "Passende Zeile"}));
        auto* count = find->findChild<QLabel*>("FindCount");
        QTest::keyClicks(find->findChild<QLineEdit*>("FindText"), "Shopping2");
        QTRY_VERIFY(find->idle());
        QCOMPARE(count->text(), QStringLiteral("1 &Ergebnis"));
        QTest::keyClick(find->findChild<QLineEdit*>("FindText"), Qt::Key_Backspace);
        QTRY_VERIFY(find->idle());
        QTRY_COMPARE(count->text(), QStringLiteral("2 &Ergebnisse"));
        QCOMPARE(results->accessibleName(), QStringLiteral("2 Ergebnisse"));
    }

    // No word means two things in one window: the question after another writer's change offers
    // no answer worded as a button of the window that does something else (Refresh).
    void noWordWithTwoMeanings()
    {
        openEntry("Shopping.Node");
        QTest::qWait(10); // a modification time of its own
        Catalogue::write(joinPath(m_catalogue->root(), "Shopping.Node"), "another writer's\r\n");
        QTest::keyClicks(control<QPlainTextEdit>("xValue"), "Plums");
        QStringList answers;
        QString said;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                answers.append(button->text().remove(u'&'));
            said = box->informativeText();
            box->reject();
        });
        QTest::keySequence(control<QPlainTextEdit>("xValue"), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(answers.size(), 3);
        QStringList buttons;
        for (QAbstractButton* button : m_window->findChildren<QAbstractButton*>())
            buttons.append(button->text().remove(u'&'));
        for (const QString& answer : std::as_const(answers)) {
            QVERIFY2(!buttons.contains(answer), qPrintable(answer));
            QVERIFY2(said.contains(u'„' + answer + u'“'), qPrintable(said)); // as the text names it
        }
    }

    // Qt's own buttons come in German, each with its access key.
    void questionsUseQtsGermanButtons()
    {
        m_answers.realUnsaved = true;
        openEntry("Shopping.Node");
        QTest::keyClicks(control<QPlainTextEdit>("xValue"), "Plums");
        QStringList captions;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                captions.append(button->text());
            box->reject();
        });
        click("FileLink");
        captions.sort();
        QCOMPARE(captions, (QStringList{"&Abbrechen", "&Speichern", "&Verwerfen"}));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
