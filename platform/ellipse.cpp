// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ellipse.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Draws a filled and outlined ellipse pixel by pixel, without a QPainter. The helper tests an
// offset from the centre against the ellipse equation, and drawEllipse calls it with radii shrunk
// and grown by half the pen width. Radii of zero or less contain nothing, which avoids a division
// by zero and lets a thick pen swallow the whole interior.
bool inside(double dx, double dy, double radiusX, double radiusY)
{
    if (radiusX <= 0 || radiusY <= 0)
        return false;
    const double u = dx / radiusX;
    const double v = dy / radiusY;
    return u * u + v * v <= 1.0;
}

} // namespace

void drawEllipse(QImage& image, int left, int top, int right, int bottom, std::optional<QRgb> brush,
                 std::optional<EllipsePen> pen)
{
    // The loop writes 32-bit QRgb values straight into the scan lines, so other formats are
    // converted first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);
    const double centreX = (left + right) / 2.0;
    const double centreY = (top + bottom) / 2.0;
    const double radiusX = std::abs(right - left) / 2.0;
    const double radiusY = std::abs(bottom - top) / 2.0;
    // Zero stands for no outline, and the brush then reaches the full radii.
    const double halfPen = pen && pen->width > 0 ? pen->width / 2.0 : 0.0;

    const int firstX = std::max(0, static_cast<int>(std::floor(centreX - radiusX - halfPen)));
    const int lastX = std::min(image.width() - 1, static_cast<int>(std::ceil(centreX + radiusX + halfPen)));
    const int firstY = std::max(0, static_cast<int>(std::floor(centreY - radiusY - halfPen)));
    const int lastY = std::min(image.height() - 1, static_cast<int>(std::ceil(centreY + radiusY + halfPen)));

    for (int y = firstY; y <= lastY; ++y) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = firstX; x <= lastX; ++x) {
            const double dx = x - centreX;
            const double dy = y - centreY;
            const bool inInner = inside(dx, dy, radiusX - halfPen, radiusY - halfPen);
            // Box 0 to 10 with pen width 2 gives centre 5, radius 5, inner 4, outer 6: along the
            // axis, offset 4 takes the brush, 5 and 6 the pen.
            if (halfPen > 0 && !inInner && inside(dx, dy, radiusX + halfPen, radiusY + halfPen))
                pixels[x] = 0xFF000000 | pen->color;
            else if (brush && (halfPen > 0 ? inInner : inside(dx, dy, radiusX, radiusY)))
                pixels[x] = 0xFF000000 | *brush;
        }
    }
}

} // namespace platform
