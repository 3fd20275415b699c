// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_arrows.h"

#include "colour_mix.h"
#include "shapes.h"

// Samples one arrow polygon at every pixel and blends ground and ink by the share covered; the
// right arrow comes from writing each pixel to the mirrored column.
QImage drawButtonArrow(bool pointsRight, int scale)
{
    const int width = 30 * scale;
    const int height = 20 * scale;
    const QRgb ground = qRgb(239, 240, 242);
    const QRgb ink = qRgb(38, 56, 92);
    // Drawn pointing left; the right arrow is its mirror image.
    const Polygon arrow = arrowPolygon({25.0, 10.0}, {4.0, 10.0}, 2.0, 7.0, 10.0);
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The polygon keeps its 30 x 20 units, so samples are divided by scale: at scale 2 the
            // position (50, 20) is tested as (25, 10).
            const double inside = coverage(x, y, [&](Point p) {
                return insidePolygon(arrow, {p.x / scale, p.y / scale});
            });
            image.setPixel(pointsRight ? width - 1 - x : x, y, mixColours(ground, ink, inside));
        }
    return image;
}
