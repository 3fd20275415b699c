// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/user_language.h"

#include <QCoreApplication>
#include <QLocale>

bool prefersEnglish(const QStringList& uiLanguages)
{
    bool languageSet = false;
    for (const QString& name : uiLanguages) {
        const QString language = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"de")
            return false;
        if (language == u"en")
            return true;
        if (language != u"c" && language != u"posix" && !language.isEmpty())
            languageSet = true;
    }
    return languageSet;
}

UserLanguage::UserLanguage()
{
    if (!prefersEnglish(QLocale::system().uiLanguages()))
        return;
    // Built into the program from globulon_en.ts; without it the German texts stay.
    if (translator.load(QStringLiteral(":/globulon/translations/globulon_en.qm")))
        english = QCoreApplication::installTranslator(&translator);
}
