// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Host.h"
#include "store/Locations.h"
#include "store/Places.h"
#include "window/CommandLine.h"
#include "window/Translations.h"
#include "window/Window.h"

#include <QApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

namespace {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGXFSZ
    // A save past the file-size limit must fail with a message, not end the program and take
    // what the user typed with it.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("zorbelt"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORBELT_VERSION));

    // The command line is read before any window, so that --help, --version and a wrong path
    // answer on a terminal without a display; a start with nothing on it pays nothing for that.
    QString given;
    if (argc > 1) {
        QCoreApplication reader(argc, argv);
        zorbelt::installTranslations();
        const zorbelt::CommandLineAnswer answer = zorbelt::readCommandLine(reader.arguments());
        if (!answer.start) {
            print(stdout, answer.output);
            print(stderr, answer.error);
            return answer.status;
        }
        given = answer.catalogue;
    }

    QApplication app(argc, argv);
    // The desktop matches the window to its menu entry (its icon, its name) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorbelt.Zorbelt"));
    zorbelt::installTranslations();
    zorbelt::PlaceHints hints;
    hints.given = given;
    hints.programDirectory = zorbelt::programDirectory();
#ifdef ZORBELT_USER_DATA
    hints.userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    hints.installedTools = QStringLiteral(ZORBELT_INSTALLED_TOOLS);
    hints.installedDemo = QStringLiteral(ZORBELT_INSTALLED_DEMO);
    // Everything the window reaches outside itself is made here and lent to it.
    zorbelt::Host host(zorbelt::findPlaces(hints));
    zorbelt::Window window(host.services());
    if (!window.start())
        return 0;
    window.show();
    return app.exec();
}
