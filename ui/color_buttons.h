// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"
#include "res/resource_ids.h"

// The colour code each colour button writes; the buttons are not in the order of the codes.
inline constexpr BallColor colorButtonCodes[] = {2, 1, 0, 3, 6, 7, 4, 5};

constexpr BallColor colorOfButton(int id)
{
    return colorButtonCodes[id - firstColorButtonId];
}
