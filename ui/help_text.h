// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The short help of F1 and the window menu's "Hilfe": entry by keys, clicks and paste, the
// counts, the solve commands and the playback keys, in the user's language.
QString helpCaption();
QString helpText();
