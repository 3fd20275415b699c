// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_names.h"

#include <QCoreApplication>

namespace {

constexpr const char* colorNames[colorCount] = {
    QT_TRANSLATE_NOOP("ColorName", "Gelb"),     QT_TRANSLATE_NOOP("ColorName", "Orange"),
    QT_TRANSLATE_NOOP("ColorName", "Rot"),      QT_TRANSLATE_NOOP("ColorName", "Lila"),
    QT_TRANSLATE_NOOP("ColorName", "Hellblau"), QT_TRANSLATE_NOOP("ColorName", "Dunkelblau"),
    QT_TRANSLATE_NOOP("ColorName", "Hellgrün"), QT_TRANSLATE_NOOP("ColorName", "Dunkelgrün"),
};

QString colorName(BallColor code)
{
    if (code >= 0 && code < colorCount)
        return QCoreApplication::translate("ColorName", colorNames[code]);
    return QCoreApplication::translate("ControlName", "leer");
}

} // namespace

ControlName colorButtonName(BallColor code)
{
    return {colorName(code),
            QCoreApplication::translate("ControlName", "Die Zelle unter dem Cursor %1 färben").arg(colorName(code))};
}

ControlName stepBackName(bool playback)
{
    if (playback)
        return {QCoreApplication::translate("ControlName", "Zug zurück"),
                QCoreApplication::translate("ControlName", "Einen Zug zurück (Pfeil links, Bild auf; Pos1: zum Anfang)")};
    return {QCoreApplication::translate("ControlName", "Vorige Zelle"),
            QCoreApplication::translate("ControlName", "Den Cursor auf die vorige Zelle setzen")};
}

ControlName stepForwardName(bool playback)
{
    if (playback)
        return {QCoreApplication::translate("ControlName", "Nächster Zug"),
                QCoreApplication::translate("ControlName", "Einen Zug weiter (Pfeil rechts, Bild ab; Ende: zum Schluss)")};
    return {QCoreApplication::translate("ControlName", "Nächste Zelle"),
            QCoreApplication::translate("ControlName", "Den Cursor auf die nächste Zelle setzen")};
}

QString cursorCellDescription(int row, int visibleColumn, BallColor code)
{
    return QCoreApplication::translate("ControlName", "Ball, Cursor in Zeile %1, Spalte %2: %3")
        .arg(row + 1)
        .arg(visibleColumn + 1)
        .arg(colorName(code));
}
