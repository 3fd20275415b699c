// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTranslator>

// The German texts are the source texts; English is the one translation.
// True when the first of the user's languages that we have texts for is English, or when a
// language is set and none of them is German or English. "C" counts as no language.
bool prefersEnglish(const QStringList& uiLanguages);

// A text in the user's language before any application object exists, as for a display
// that cannot be opened; the same choice as UserLanguage makes.
QString translateEarly(const char* context, const char* german);

// Installs the English texts for as long as it lives, when the user's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them) asks for them.
// Construct it after the application object.
class UserLanguage {
public:
    UserLanguage();
    UserLanguage(const UserLanguage&) = delete;
    UserLanguage& operator=(const UserLanguage&) = delete;

    bool isEnglish() const { return english; }

private:
    QTranslator translator;
    bool english = false;
};
