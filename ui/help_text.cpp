// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_text.h"

#include <QCoreApplication>

// Supplies the caption and the text of the help box, both looked up in the translations under the
// context "HelpText" each time they are called, so they follow the language installed at that
// moment.
QString helpCaption()
{
    return QCoreApplication::translate("HelpText", "Hilfe zu Globulon");
}

QString helpText()
{
    // The adjacent literals join into one source string, which is also the key of the translation.
    // Changing a single character here makes the lookup miss, and Qt then returns this German text
    // until the translation has the new key. The line breaks separate the paragraphs. Keys named
    // here are bound elsewhere, so a changed key, such as F6 or Delete, needs its change here too.
    return QCoreApplication::translate(
        "HelpText",
        "Ball eingeben: Das Bild zeigt vier der acht Spalten. Beginnen Sie oben links und geben Sie die Farben "
        "Reihe für Reihe ein, mit den Tasten 0 bis 7 oder mit einem Klick auf eine Farbe; beides färbt die "
        "Zelle unter dem Cursor und geht zur nächsten. Nach der 16. Zelle dreht sich der Ball zur anderen "
        "Hälfte.\n"
        "Die Ziffer in der Ecke jeder Farbe ist ihre Taste. Ein Klick auf eine Zelle setzt den Cursor dorthin; "
        "die Pfeiltasten bewegen ihn, die Rücktaste geht eine Zelle zurück, Entf und \"-\" leeren eine Zelle. "
        "Der Schieber dreht den Ball.\n"
        "Strg+V fügt 32 Farbcodes aus der Zwischenablage ein, Strg+C kopiert den Ball. Strg+Z macht jede "
        "Änderung rückgängig, Strg+Umschalt+Z oder Strg+Y wiederholt sie.\n"
        "Die Zählung unter den Farben zeigt je Farbe ihre Felder in den Polreihen und in den Äquatorreihen; "
        "richtig sind je 2. Rot umrandet ist eine Farbe mit zu vielen oder zu wenigen Feldern.\n"
        "\"Lösung berechnen!\" (Strg+Umschalt+Eingabe) sucht eine Lösung, \"Kurze Lösung\" (Strg+Eingabe) "
        "in etwa einer Sekunde eine kürzere, \"Kürzeste Lösung\" (F6) bis zu einer Minute lang die kürzeste, "
        "mit der Angabe, ob sie als kürzeste bewiesen ist.\n"
        "Lösung abspielen: Pfeil rechts, Pfeil ab oder Bild ab ein Zug weiter, Pfeil links, Pfeil auf oder "
        "Bild auf zurück, Pos1 zum Anfang, Ende zum Schluss. Die roten Pfeile zeigen den nächsten Zug. F2 (\"Ball "
        "bearbeiten\") "
        "führt zurück zum eingegebenen Ball, \"Reset\" beginnt neu.\n"
        "Der Ball und die Lösung bleiben bis zum nächsten Start erhalten.");
}
