// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace platform {

// Fills every pixel 4-connected to the seed whose colour is not the boundary colour,
// whatever colour it has. Returns the number of pixels filled; 0 when the seed lies
// outside the image or on the boundary colour. Alpha is ignored.
int boundaryFill(QImage& image, int seedX, int seedY, QRgb boundary, QRgb fill);

} // namespace platform
