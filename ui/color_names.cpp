// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/color_names.h"

#include <QCoreApplication>

#include <array>

// Turns a colour code into its translated name through a table of German source texts in code
// order, so code 2 gives "Rot".
QString colorName(BallColor code)
{
    // The macro just marks the texts for translation; the lookup happens on each call below.
    static constexpr std::array<const char*, colorCount> names{
        QT_TRANSLATE_NOOP("ColorNames", "Gelb"),     QT_TRANSLATE_NOOP("ColorNames", "Orange"),
        QT_TRANSLATE_NOOP("ColorNames", "Rot"),      QT_TRANSLATE_NOOP("ColorNames", "Lila"),
        QT_TRANSLATE_NOOP("ColorNames", "Hellblau"), QT_TRANSLATE_NOOP("ColorNames", "Dunkelblau"),
        QT_TRANSLATE_NOOP("ColorNames", "Hellgrün"), QT_TRANSLATE_NOOP("ColorNames", "Dunkelgrün"),
    };
    if (code < 0 || code >= colorCount)
        return {};
    return QCoreApplication::translate("ColorNames", names[code]);
}
