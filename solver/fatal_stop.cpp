// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fatal_stop.h"

// The translation tools collect the texts marked with this name; the solver itself
// translates nothing.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

const char* fatalStopMessage(FatalStop stop)
{
    switch (stop) {
    case FatalStop::none: break;
    case FatalStop::depthTooLarge:
        return QT_TRANSLATE_NOOP("FatalReport", "Suchtiefe zu gross! Programm wird abgebrochen.");
    case FatalStop::walkFailed:
        return QT_TRANSLATE_NOOP("FatalReport", "Schwerwiegender Fehler in Funktion walkTree(...).");
    }
    return "";
}
