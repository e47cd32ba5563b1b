// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/Children.h"

#include "bench/Measure.h"
#include "platform/Host.h"
#include "window/LinkView.h"
#include "window/Translations.h"
#include "window/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextStream>

namespace bench {

namespace {

void say(const QString& line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
}

// Shows the window and says so once it is on screen: the parent times the child up to that line.
int showAndSay(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    say("shown");
    return 0;
}

int childStartUp(const QString& program)
{
    // As the program starts: its language first, then the window.
    zorbelt::installTranslations();
    zorbelt::Host host(program);
    zorbelt::Window window(host.services());
    window.start();
    return showAndSay(window);
}

int childBareWindow()
{
    QWidget window;
    window.resize(763, 211);
    return showAndSay(window);
}

// A window with one line of text: it pays for the font system, which a bare window never
// touches before it is shown.
int childTextWindow()
{
    QWidget window;
    window.resize(763, 211);
    auto* label = new QLabel(QStringLiteral("Zorbelt"), &window);
    label->move(10, 10);
    return showAndSay(window);
}

// The program's window on a catalogue, shown with its file links listed and the first chosen
// with a click, as a user would before opening it.
struct FirstFileLink
{
    explicit FirstFileLink(const QString& program) : host(program), window(host.services())
    {
        window.start();
        window.show();
        window.browser().selectKind(zorbelt::EntryKind::FileLink);
        auto* file = window.findChild<QListView*>("File");
        list = file->viewport();
        at = file->visualRect(file->model()->index(0, 0)).center();
        QTest::mouseClick(list, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    /// The double click that opens it, and the load that may go on beside the window after it.
    void open()
    {
        QTest::mouseDClick(list, Qt::LeftButton, {}, at);
        while (window.browser().state().running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

    zorbelt::Host host;
    zorbelt::Window window;
    QWidget* list = nullptr;
    QPoint at;
};

int childRssOpen(const QString& program)
{
    FirstFileLink link(program);
    link.open();
    QCoreApplication::processEvents();
    say(QString::number(peakRssKb()));
    return 0;
}

// Opens the first file link from the shown window: "open-ms rss-growth-kb end-key-ms".
int childGigabyte(const QString& program)
{
    FirstFileLink link(program);
    const long before = peakRssKb();
    QElapsedTimer open;
    open.start();
    link.open();
    auto* view = link.window.findChild<zorbelt::LinkView*>("xValue");
    view->viewport()->repaint(); // the first screen, painted
    const double openMs = open.nsecsElapsed() / 1e6;
    if (!view->lines() || view->lines()->lineCount() < 10'000'000)
        return 1;
    view->setFocus();
    QElapsedTimer end;
    end.start();
    QTest::keyClick(view, Qt::Key_End);
    view->viewport()->repaint();
    const double endMs = end.nsecsElapsed() / 1e6;
    if (view->firstShownLine() + view->shownLineCount() < view->lines()->lineCount())
        return 1;
    say(QString("%1 %2 %3").arg(openMs).arg(peakRssKb() - before).arg(endMs));
    return 0;
}

int childRssFloor(const QString& path)
{
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.resize(360, 140);
    edit.show();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    edit.setPlainText(QString::fromLatin1(file.readAll()).replace("\r\n", "\n"));
    QCoreApplication::processEvents();
    say(QString::number(peakRssKb()));
    return 0;
}

} // namespace

int runAsChild(const QStringList& args)
{
    const QString mode = args.value(0);
    if (mode == "--child-startup")
        return childStartUp(args.value(1));
    if (mode == "--child-bare-window")
        return childBareWindow();
    if (mode == "--child-text-window")
        return childTextWindow();
    if (mode == "--child-rss-open")
        return childRssOpen(args.value(1));
    if (mode == "--child-gigabyte")
        return childGigabyte(args.value(1));
    if (mode == "--child-rss-floor")
        return childRssFloor(args.value(1));
    return 2;
}

QString runChild(const QStringList& args)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        qFatal("child %s failed", qPrintable(args.join(' ')));
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
}

double timeChildUntilShown(const QStringList& args)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000))
            qFatal("child %s never showed its window", qPrintable(args.join(' ')));
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return ms;
}

} // namespace bench
