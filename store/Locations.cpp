#include "Locations.h"

#include "Names.h"

#include <QCoreApplication>

namespace zorbelt {

QString ProgramDirectory()
{
    return QCoreApplication::applicationDirPath();
}

QString DatabaseRoot(const QString& programDirectory)
{
    return JoinPath(programDirectory, QStringLiteral("Database"));
}

} // namespace zorbelt
