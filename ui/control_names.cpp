// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_names.h"

#include "res/resource_ids.h"
#include "ui/color_names.h"

#include <QCoreApplication>

namespace {

// Supplies the translated names and tooltips of the window's controls, and a description of the
// cell under the cursor. Texts about a colour go through colorName, those of the step buttons
// depend on whether playback is on, and the rest are chosen by control id. Nothing is stored here:
// each call puts its text together anew, so a caller has to ask again when the mode, the cursor or
// the cell's colour changes.
QString cellColorName(BallColor code)
{
    // An empty name means a code outside the colour table, and that is how a cell not entered is
    // recognised here.
    const QString name = colorName(code);
    return name.isEmpty() ? QCoreApplication::translate("ControlName", "leer") : name;
}

} // namespace

ControlName colorButtonName(BallColor code)
{
    // The first arg fills %1 with the name and the second fills %2 with the code: code 2 gives
    // "Rot färben (Taste 2)".
    return {colorName(code),
            QCoreApplication::translate("ControlName", "%1 färben (Taste %2)").arg(colorName(code)).arg(code)};
}

ControlName stepBackName(bool playback)
{
    // Name and tooltip are chosen together, so the two never describe different modes.
    if (playback)
        return {
            QCoreApplication::translate("ControlName", "Zug zurück"),
            QCoreApplication::translate("ControlName", "Einen Zug zurück (Pfeil links, Bild auf; Pos1: zum Anfang)")};
    return {QCoreApplication::translate("ControlName", "Vorige Zelle"),
            QCoreApplication::translate("ControlName", "Den Cursor auf die vorige Zelle setzen")};
}

ControlName stepForwardName(bool playback)
{
    if (playback)
        return {
            QCoreApplication::translate("ControlName", "Nächster Zug"),
            QCoreApplication::translate("ControlName", "Einen Zug weiter (Pfeil rechts, Bild ab; Ende: zum Schluss)")};
    return {QCoreApplication::translate("ControlName", "Nächste Zelle"),
            QCoreApplication::translate("ControlName", "Den Cursor auf die nächste Zelle setzen")};
}

QString cursorCellDescription(int row, int visibleColumn, BallColor code)
{
    // Row and column arrive counted from 0: row 0, column 3 and code 2 give "Ball, Cursor in Zeile
    // 1, Spalte 4: Rot".
    return QCoreApplication::translate("ControlName", "Ball, Cursor in Zeile %1, Spalte %2: %3")
        .arg(row + 1)
        .arg(visibleColumn + 1)
        .arg(cellColorName(code));
}

ControlName fixedControlName(int id)
{
    // An id without a case falls to the default and gets two empty strings. Colour and step
    // buttons have functions of their own above, because their texts need a code or the mode and
    // not just an id.
    switch (id) {
    case quitButtonId:
        return {QCoreApplication::translate("ControlName", "Beenden"),
                QCoreApplication::translate("ControlName", "Das Programm beenden")};
    case viewSliderId:
        return {QCoreApplication::translate("ControlName", "Ansicht"),
                QCoreApplication::translate("ControlName", "Den Ball drehen: welche vier Spalten zu sehen sind")};
    case solveButtonId:
        return {QCoreApplication::translate("ControlName", "Lösung berechnen!"),
                QCoreApplication::translate("ControlName",
                                            "Den Ball prüfen und eine Lösung suchen "
                                            "(Strg+Umschalt+Eingabe, Alt+L)")};
    case shortSolveButtonId:
        return {QCoreApplication::translate("ControlName", "Kurze Lösung"),
                QCoreApplication::translate("ControlName",
                                            "Den Ball prüfen und in etwa einer Sekunde eine kurze "
                                            "Lösung suchen (Strg+Eingabe, Alt+K)")};
    case stopSearchButtonId:
        return {QCoreApplication::translate("ControlName", "Anhalten"),
                QCoreApplication::translate("ControlName", "Die Suche anhalten und die beste Lösung bis jetzt zeigen")};
    case resetButtonId:
        return {QCoreApplication::translate("ControlName", "Reset"),
                QCoreApplication::translate("ControlName", "Den Ball leeren und neu eingeben")};
    case testBallButtonId:
        return {QCoreApplication::translate("ControlName", "Testball erzeugen"),
                QCoreApplication::translate("ControlName", "Einen Ball zum Ausprobieren eingeben")};
    case busyLabelId:
        return {{}, QCoreApplication::translate("ControlName", "Was gerade gesucht wird und wie lange schon")};
    case stepLineId: return {{}, QCoreApplication::translate("ControlName", "Der nächste Zug der Lösung")};
    default: return {};
    }
}

QString pictureName()
{
    return QCoreApplication::translate("ControlName", "Ball");
}
