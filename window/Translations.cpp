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
    // The first of the user's languages the program has decides, English (its texts' own, with
    // a translation of its counts alone) among them; Qt's own texts follow it, so a window never
    // speaks two languages.
    auto* own = new QTranslator(QCoreApplication::instance());
    // None of them: English, as the texts stand, with its counts' plurals.
    if (!own->load(locale, QStringLiteral("zorbelt"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")) &&
        !own->load(QStringLiteral("zorbelt_en"), QStringLiteral(":/i18n"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    const QLocale chosen(own->language());
    if (chosen.language() == QLocale::English)
        return false;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    install(chosen, QStringLiteral("qtbase"),
            {beside, QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    return true;
}

} // namespace zorbelt
