// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one entry over and over, alternating two texts, until it is killed (or COUNT saves are
// done). The crash test kills it at random moments and checks that the entry always reads back
// as one of the texts, whole; the sync test traces a few saves' system calls.
// Usage: crash_saver PATH SIZE [COUNT]
#include "store/EntryFile.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const long count = argc == 4 ? QByteArray(argv[3]).toLong() : -1;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = QByteArray(argv[2]).toLongLong();
    const QString texts[2] = {QString(size, u'a'), QString(size, u'b')};
    for (long i = 0; count < 0 || i < count; ++i) {
        zorbelt::writeEntryText(path, texts[i % 2], zorbelt::kHostEncoding);
        if (i == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
    return 0;
}
