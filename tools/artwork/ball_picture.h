#pragma once

#include <QImage>

// The ball seen from the side, 426 x 258, drawn without antialiasing: white cells
// and RGB(0,0,1) arrows, each closed by pure black, so that the window can colour
// them by boundary flood fills from fixed seed points.
QImage drawBallPicture();
