// SPDX-License-Identifier: GPL-3.0-or-later
#include "ball_picture.h"

#include "colour_mix.h"
#include "shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int pictureWidth = 426;
constexpr int pictureHeight = 258;

enum class Kind { Field, Cell, Arrow };

// Ball and arrows are symmetric (x <-> last - x, y <-> last - y): only the top left
// quarter is drawn and then mirrored. Frame and logo are not. The geometry below is in
// pixels of the picture at scale 1; at scale 2 each of them is 2 x 2 pixels.
class Quarter {
public:
    explicit Quarter(int pixelScale)
        : scale(pixelScale), width(pictureWidth * pixelScale / 2), height(pictureHeight * pixelScale / 2),
          kinds(static_cast<std::size_t>(width * height), Kind::Field)
    {
    }

    Kind& at(int x, int y) { return kinds[static_cast<std::size_t>(y * width + x)]; }
    Kind at(int x, int y) const { return kinds[static_cast<std::size_t>(y * width + x)]; }
    // The centre of pixel (x, y), in the geometry's units.
    Point centreOf(int x, int y) const { return {(x + 0.5) / scale, (y + 0.5) / scale}; }

    const int scale;
    const int width;
    const int height;

private:
    std::vector<Kind> kinds;
};

// The left half of the ball is half an ellipse about the gap's left edge; the
// right half is its mirror image beyond the gap.
constexpr double centreX = 202.0;
constexpr double centreY = 129.0;
constexpr double radiusX = 115.0;
constexpr double radiusY = 117.0;
constexpr double lineHalfWidth = 1.8;

bool insideBall(Point p)
{
    const double u = (p.x - centreX) / radiusX;
    const double v = (p.y - centreY) / radiusY;
    return p.x < centreX && u * u + v * v <= 1.0;
}

double rootOrZero(double t)
{
    return t > 0 ? std::sqrt(t) : 0.0;
}

// The parallel between rows 0 and 1: part of a latitude circle seen slightly from
// above, so it sags towards the middle of the ball.
Point parallelAt(double x)
{
    const double u = (x - centreX) / 96.0;
    return {x, 61.0 + 11.0 * rootOrZero(1.0 - u * u)};
}

// The meridian between the two columns of the left half, bulging outwards.
Point meridianAt(double y)
{
    const double v = (y - centreY) / 121.0;
    return {209.0 - 65.5 * rootOrZero(1.0 - v * v), y};
}

// A round pen of half-width lineHalfWidth at centre, in the geometry's units.
void markField(Quarter& q, Point centre)
{
    const double halfWidth = lineHalfWidth * q.scale;
    const Point c{centre.x * q.scale, centre.y * q.scale};
    const int x0 = static_cast<int>(std::floor(c.x - halfWidth));
    const int y0 = static_cast<int>(std::floor(c.y - halfWidth));
    const int span = static_cast<int>(std::ceil(2 * halfWidth));
    for (int y = y0; y <= y0 + span; ++y)
        for (int x = x0; x <= x0 + span; ++x) {
            if (x < 0 || y < 0 || x >= q.width || y >= q.height)
                continue;
            if (std::hypot(x + 0.5 - c.x, y + 0.5 - c.y) <= halfWidth)
                q.at(x, y) = Kind::Field;
        }
}

void drawArrow(Quarter& q, const Polygon& arrow)
{
    for (int y = 0; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x)
            if (insidePolygon(arrow, q.centreOf(x, y)))
                q.at(x, y) = Kind::Arrow;
}

Quarter drawQuarter(int scale)
{
    Quarter q(scale);
    for (int y = 0; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x)
            q.at(x, y) = insideBall(q.centreOf(x, y)) ? Kind::Cell : Kind::Field;

    // Equator, rows 127..130 of the whole picture.
    for (int y = 127 * scale; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x)
            q.at(x, y) = Kind::Field;
    const double step = 0.05 / scale;
    for (double x = 80.0; x <= centreX; x += step)
        markField(q, parallelAt(x));
    for (double y = 5.0; y <= centreY; y += step)
        markField(q, meridianAt(y));

    // Arrow 0 (left and up at row 0), arrow 1 (left at row 1), upper half of arrow 8.
    drawArrow(q, arrowPolygon({113.5, 29.5}, {58.0, 12.0}, 2.6, 8.2, 22.0));
    drawArrow(q, arrowPolygon({69.0, 91.5}, {12.0, 91.5}, 2.6, 6.6, 16.0));
    drawArrow(q, doubleArrowPolygon({213.0, 33.0}, {213.0, 225.0}, 2.0, 6.0, 14.0));
    return q;
}

// Raised frame 5 pixels wide: light blue-grey at the top and left, darker at the
// bottom and right, each ring a shade deeper towards the inside.
void drawFrame(QImage& image, int scale)
{
    static constexpr std::array<QRgb, 5> light = {qRgb(232, 238, 245), qRgb(214, 223, 233), qRgb(198, 209, 222),
                                                  qRgb(184, 197, 212), qRgb(170, 185, 202)};
    static constexpr std::array<QRgb, 5> dark = {qRgb(84, 98, 118), qRgb(102, 117, 137), qRgb(120, 135, 155),
                                                 qRgb(138, 152, 171), qRgb(154, 168, 186)};
    const int lastX = image.width() - 1;
    const int lastY = image.height() - 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int ring = std::min({x, y, lastX - x, lastY - y});
            if (ring >= 5 * scale)
                continue;
            const bool topOrLeft = (y == ring && x < lastX - ring) || (x == ring && y < lastY - ring);
            image.setPixel(x, y, topOrLeft ? light[ring / scale] : dark[ring / scale]);
        }
}

// A small shaded globe with a grid, inside x 343..399, y 174..232 and clear of
// arrows 6 and 7.
void drawLogo(QImage& image, int scale)
{
    const Point centre{372.0, 203.0};
    const double radius = 24.0;
    const QRgb lit = qRgb(226, 233, 241);
    const QRgb shade = qRgb(150, 167, 188);
    const QRgb rim = qRgb(96, 114, 138);
    const QRgb grid = qRgb(112, 132, 158);
    for (int y = 174 * scale; y < 233 * scale; ++y)
        for (int x = 343 * scale; x < 400 * scale; ++x) {
            const double dx = (x + 0.5) / scale - centre.x;
            const double dy = (y + 0.5) / scale - centre.y;
            const double r = std::hypot(dx, dy);
            if (r > radius)
                continue;
            // Light comes from the upper left.
            const double lightness = std::clamp(0.5 - (dx + dy) / (2.8 * radius), 0.0, 1.0);
            QRgb colour = mixColours(shade, lit, lightness);
            const double v = dy / radius;
            const double halfWidth = radius * rootOrZero(1.0 - v * v);
            const bool onMeridian = std::abs(std::abs(dx) - 0.45 * halfWidth) < 0.8 || std::abs(dx) < 0.8;
            const double sag = 2.0 * rootOrZero(1.0 - (dx / radius) * (dx / radius));
            const bool onParallel = std::abs(std::abs(dy) - 10.0 - sag) < 0.8 || std::abs(dy) < 0.8;
            if (onMeridian || onParallel)
                colour = grid;
            if (r > radius - 1.6)
                colour = rim;
            image.setPixel(x, y, colour);
        }
}

} // namespace

QImage drawBallPicture(int scale)
{
    const Quarter q = drawQuarter(scale);
    QImage image(pictureWidth * scale, pictureHeight * scale, QImage::Format_RGB888);
    const int lastX = image.width() - 1;
    const int lastY = image.height() - 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            switch (q.at(std::min(x, lastX - x), std::min(y, lastY - y))) {
            case Kind::Field: image.setPixel(x, y, qRgb(0, 0, 0)); break;
            case Kind::Cell: image.setPixel(x, y, qRgb(255, 255, 255)); break;
            case Kind::Arrow: image.setPixel(x, y, qRgb(0, 0, 1)); break;
            }
        }
    drawLogo(image, scale);
    drawFrame(image, scale);
    return image;
}
