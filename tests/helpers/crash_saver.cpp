// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one entry over and over, alternating two texts, until it is killed (or COUNT saves are
// done). The crash test kills it at random moments and checks that the entry always reads back
// as one of the texts, whole; the sync test traces a few saves' system calls. Given a catalogue's
// ROOT, each save is the window's checked save keeping its version in that catalogue's history,
// and "saved" is written once each is done.
// Usage: crash_saver PATH SIZE [COUNT [ROOT]]   (COUNT -1: until killed)
#include "store/EntryFile.h"
#include "store/EntryHistory.h"
#include "store/Failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <optional>

namespace {

int saveOverAndOver(int argc, char** argv);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A save that fails says why, for the test that started it to show.
    try {
        return saveOverAndOver(argc, argv);
    } catch (const zorbelt::Failure& failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.description()));
        return 1;
    }
}

namespace {

int saveOverAndOver(int argc, char** argv)
{
    if (argc < 3 || argc > 5)
        return 2;
    const long count = argc >= 4 ? QByteArray(argv[3]).toLong() : -1;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = QByteArray(argv[2]).toLongLong();
    const QString texts[2] = {QString(size, u'a'), QString(size, u'b')};
    if (argc < 5) {
        for (long i = 0; count < 0 || i < count; ++i) {
            zorbelt::writeEntryText(path, texts[i % 2], zorbelt::kHostEncoding);
            if (i == 0) {
                std::puts("saving");
                std::fflush(stdout);
            }
        }
        return 0;
    }
    zorbelt::EntryHistory history(QString::fromLocal8Bit(argv[4]));
    // Read and closed: on Windows a file held open cannot be replaced.
    QByteArray seenBytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        seenBytes = file.readAll();
    }
    zorbelt::FileStamp seen = zorbelt::withContent(zorbelt::stampOf(path), seenBytes);
    const int first = seenBytes.startsWith('a') ? 1 : 0;
    for (long i = 0; count < 0 || i < count; ++i) {
        zorbelt::SavedEntry saved =
            zorbelt::saveEntryText(path, texts[(first + i) % 2], zorbelt::kHostEncoding, seen,
                                   false, &seenBytes, nullptr, &history);
        seen = saved.stamp;
        seenBytes = std::move(saved.bytes);
        std::puts("saved");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace
