// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"

#include <QString>

// The name of a tile colour as the window says it ("Rot", "Hellblau"); empty for any other code.
QString colorName(BallColor code);
