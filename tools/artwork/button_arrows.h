#pragma once

#include <QImage>

// The 30 x 20 images of the two step buttons: a dark arrow on a light ground,
// pointing left or right.
QImage drawButtonArrow(bool pointsRight);
