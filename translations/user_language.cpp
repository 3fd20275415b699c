// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/user_language.h"

#include <QCoreApplication>
#include <QLocale>

// Decides between German and English texts and loads the English ones. prefersEnglish takes the
// first German or English entry, comparing only the part before '-' or '_'; other languages are
// merely noted, so "fr", "de" gives German but "fr" alone English. translateEarly and UserLanguage
// both choose through loadEnglish.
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

namespace {

// Built into the program from globulon_en.ts; without it the German texts stay.
bool loadEnglish(QTranslator& translator)
{
    return prefersEnglish(QLocale::system().uiLanguages())
        && translator.load(QStringLiteral(":/globulon/translations/globulon_en.qm"));
}

} // namespace

QString translateEarly(const char* context, const char* german)
{
    QTranslator translator;
    // An empty result, from a failed load or an unknown text, falls back to German.
    const QString english = loadEnglish(translator) ? translator.translate(context, german) : QString();
    return english.isEmpty() ? QString::fromUtf8(german) : english;
}

UserLanguage::UserLanguage()
{
    // The application keeps only a pointer, so the translator must be a member, not a local.
    if (loadEnglish(translator))
        english = QCoreApplication::installTranslator(&translator);
}
