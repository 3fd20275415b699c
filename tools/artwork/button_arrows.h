// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The 30 x 20 images of the two step buttons: a dark arrow on a light ground,
// pointing left or right; scale 2 gives 60 x 40 for screens of twice the density.
QImage drawButtonArrow(bool pointsRight, int scale = 1);
