// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/user_language.h"

#include <gtest/gtest.h>

namespace {

// The lists as QLocale::system().uiLanguages() gives them for the environment named.
TEST(UserLanguageTest, EnglishForAnyLanguageButGerman)
{
    // The environment text only labels the trace; the test sets no variable and hands the language
    // list straight to prefersEnglish.
    struct Case {
        const char* environment;
        QStringList uiLanguages;
        bool english;
    };
    // One German entry anywhere in the list is enough for false: fr followed by de expects false,
    // fr followed by en expects true. Lacking German is not enough for true, since an empty list
    // and a lone C expect false too.
    const Case cases[] = {
        {"nothing set, C or POSIX", {"C"}, false},
        {"no list at all", {}, false},
        {"LANG=de_DE", {"de-DE", "de-Latn-DE", "de"}, false},
        {"LANG=de_AT", {"de-AT", "de-Latn-AT"}, false},
        {"LANG=en_US", {"en-US", "en-Latn-US", "en"}, true},
        {"LANG=fr_FR", {"fr-FR", "fr-Latn-FR", "fr"}, true},
        {"LANGUAGE=fr:de", {"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"}, false},
        {"LANGUAGE=fr:en", {"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"}, true},
        {"underscore form", {"en_GB"}, true},
        {"upper case", {"DE-de"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        EXPECT_EQ(prefersEnglish(c.uiLanguages), c.english);
    }
}

} // namespace
