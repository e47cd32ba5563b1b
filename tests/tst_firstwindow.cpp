// SPDX-License-Identifier: GPL-3.0-or-later
// The first window of a process is drawn on the main thread from what the program holds: no
// image plugin is asked for anything (starting them costs more than the frames and folders they
// would draw) and no fill goes to worker threads (a style may blend a tall scroll bar in them,
// and wait), nor does a scroll bar made later. A program of its own, so its window is the process's first whatever other tests do,
// and it sees the plugin loader being asked, so it holds on a host with no image plugin at all.
#include "tests/support/WindowTest.h"

#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMutex>
#include <QPlainTextEdit>

using namespace zorbelt;
using namespace zorbelt::test;

namespace {

// Qt's plugin loader says which folder it looks in for a kind of plugin ("imageformats") the
// first time that kind is wanted, whether or not the folder exists.
QMutex g_lock;
QStringList g_looked;
QtMessageHandler g_previous = nullptr;

void recordLoader(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "qt.core.plugin.factoryloader") == 0) {
        QMutexLocker locker(&g_lock);
        g_looked.append(message);
        return;
    }
    g_previous(type, context, message);
}

bool imagePluginsWanted()
{
    QMutexLocker locker(&g_lock);
    return !g_looked.filter(QStringLiteral("/imageformats")).isEmpty();
}

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class TestFirstWindow : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QDir(QStringLiteral("/proc/self/task")).exists())
            QSKIP("this host does not list a process's threads");
        // After the test library's own handler is in place, which it would replace.
        g_previous = qInstallMessageHandler(recordLoader);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.core.plugin.factoryloader.debug=true"));
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void drawnWithoutImagePluginsOrThreads()
    {
        QVERIFY2(!imagePluginsWanted(), "the image plugins were started before any window");
        const qsizetype threads = threadCount();
        m_catalogue = std::make_unique<Catalogue>();
        m_catalogue->put("Shopping.Node", "Apples\r\nPears\r\n");
        m_catalogue->put("Contacts/Anna.Node", "Anna\r\n");
        startWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->repaint();
        QVERIFY2(!imagePluginsWanted(), qPrintable(g_looked.join(u'\n')));
        QCOMPARE(threadCount(), threads);

        // A box made later, in a window of its own, draws its tall scroll bars the same way.
        QPlainTextEdit later;
        later.setPlainText(QString(500, u'\n'));
        later.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        later.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        later.resize(600, 600);
        later.show();
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        later.repaint();
        QCOMPARE(threadCount(), threads);

        // The watch above would see them: asking for an image format starts the loader.
        QImageReader::supportedImageFormats();
        QVERIFY(imagePluginsWanted());
    }
};

QTEST_MAIN(TestFirstWindow)
#include "tst_firstwindow.moc"
