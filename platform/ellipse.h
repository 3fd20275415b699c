// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <optional>

namespace platform {

struct EllipsePen {
    QRgb color;
    int width;
};

// Draws the ellipse inscribed in the box (left, top) to (right, bottom): its centre is
// the box's centre and its radii half the box's sides. The pen's line is centred on
// that outline; the brush fills what lies inside the line. No antialiasing: a pixel
// takes the pen or brush colour whole or keeps its own. Clipped to the image.
void drawEllipse(QImage& image, int left, int top, int right, int bottom, std::optional<QRgb> brush,
                 std::optional<EllipsePen> pen);

} // namespace platform
