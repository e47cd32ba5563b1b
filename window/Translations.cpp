// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zorbelt {

namespace {

bool install(const QLocale& locale, const QString& name, const QStringList& folders)
{
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

bool installTranslations(const QLocale& locale)
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    install(locale, QStringLiteral("qtbase"),
            {beside, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return install(locale, QStringLiteral("zorbelt"), {QStringLiteral(":/i18n")});
}

} // namespace zorbelt
