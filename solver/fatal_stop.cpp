// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/fatal_stop.h"

const char* fatalStopMessage(FatalStop stop)
{
    switch (stop) {
    case FatalStop::none:
        break;
    case FatalStop::depthTooLarge:
        return "Suchtiefe zu gross! Programm wird abgebrochen.";
    case FatalStop::walkFailed:
        return "Schwerwiegender Fehler in Funktion walkTree(...).";
    }
    return "";
}
