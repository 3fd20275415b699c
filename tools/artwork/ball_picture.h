// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The ball seen from the side, 426 x 258 times scale, drawn without antialiasing: white
// cells and RGB(0,0,1) arrows, each closed by pure black, so that the window can colour
// them by boundary flood fills from fixed seed points (times scale). Scale 2 is the same
// picture for screens of twice the pixel density.
QImage drawBallPicture(int scale = 1);
