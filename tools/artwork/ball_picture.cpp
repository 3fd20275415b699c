#include "ball_picture.h"

#include "colour_mix.h"
#include "shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int width = 426;
constexpr int height = 258;
// Ball and arrows are symmetric (x <-> 425 - x, y <-> 257 - y): only the top left
// quarter is drawn and then mirrored. Frame and logo are not.
constexpr int lastX = width - 1;
constexpr int lastY = height - 1;
constexpr int quarterWidth = width / 2;   // columns 0..212
constexpr int quarterHeight = height / 2; // rows 0..128

enum class Kind { Field, Cell, Arrow };

using Quarter = std::array<std::array<Kind, quarterWidth>, quarterHeight>;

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

void markField(Quarter& q, Point centre)
{
    const int x0 = static_cast<int>(std::floor(centre.x - lineHalfWidth));
    const int y0 = static_cast<int>(std::floor(centre.y - lineHalfWidth));
    for (int y = y0; y <= y0 + 4; ++y)
        for (int x = x0; x <= x0 + 4; ++x) {
            if (x < 0 || y < 0 || x >= quarterWidth || y >= quarterHeight)
                continue;
            if (std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) <= lineHalfWidth)
                q[y][x] = Kind::Field;
        }
}

void drawArrow(Quarter& q, const Polygon& arrow)
{
    for (int y = 0; y < quarterHeight; ++y)
        for (int x = 0; x < quarterWidth; ++x)
            if (insidePolygon(arrow, {x + 0.5, y + 0.5}))
                q[y][x] = Kind::Arrow;
}

Quarter drawQuarter()
{
    Quarter q;
    for (int y = 0; y < quarterHeight; ++y)
        for (int x = 0; x < quarterWidth; ++x)
            q[y][x] = insideBall({x + 0.5, y + 0.5}) ? Kind::Cell : Kind::Field;

    // Equator, rows 127..130 of the whole picture.
    for (int y = 127; y < quarterHeight; ++y)
        q[y].fill(Kind::Field);
    for (double x = 80.0; x <= centreX; x += 0.05)
        markField(q, parallelAt(x));
    for (double y = 5.0; y <= centreY; y += 0.05)
        markField(q, meridianAt(y));

    // Arrow 0 (left and up at row 0), arrow 1 (left at row 1), upper half of arrow 8.
    drawArrow(q, arrowPolygon({113.5, 29.5}, {58.0, 12.0}, 2.6, 8.2, 22.0));
    drawArrow(q, arrowPolygon({69.0, 91.5}, {12.0, 91.5}, 2.6, 6.6, 16.0));
    drawArrow(q, doubleArrowPolygon({213.0, 33.0}, {213.0, 225.0}, 2.0, 6.0, 14.0));
    return q;
}

// Raised frame 5 pixels wide: light blue-grey at the top and left, darker at the
// bottom and right, each ring a shade deeper towards the inside.
void drawFrame(QImage& image)
{
    static constexpr std::array<QRgb, 5> light = {
        qRgb(232, 238, 245), qRgb(214, 223, 233), qRgb(198, 209, 222), qRgb(184, 197, 212), qRgb(170, 185, 202)};
    static constexpr std::array<QRgb, 5> dark = {
        qRgb(84, 98, 118), qRgb(102, 117, 137), qRgb(120, 135, 155), qRgb(138, 152, 171), qRgb(154, 168, 186)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int ring = std::min({x, y, lastX - x, lastY - y});
            if (ring >= 5)
                continue;
            const bool topOrLeft = (y == ring && x < lastX - ring) || (x == ring && y < lastY - ring);
            image.setPixel(x, y, topOrLeft ? light[ring] : dark[ring]);
        }
}

// A small shaded globe with a grid, inside x 343..399, y 174..232 and clear of
// arrows 6 and 7.
void drawLogo(QImage& image)
{
    const Point centre{372.0, 203.0};
    const double radius = 24.0;
    const QRgb lit = qRgb(226, 233, 241);
    const QRgb shade = qRgb(150, 167, 188);
    const QRgb rim = qRgb(96, 114, 138);
    const QRgb grid = qRgb(112, 132, 158);
    for (int y = 174; y <= 232; ++y)
        for (int x = 343; x <= 399; ++x) {
            const double dx = x + 0.5 - centre.x;
            const double dy = y + 0.5 - centre.y;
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

QImage drawBallPicture()
{
    const Quarter q = drawQuarter();
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            switch (q[std::min(y, lastY - y)][std::min(x, lastX - x)]) {
            case Kind::Field: image.setPixel(x, y, qRgb(0, 0, 0)); break;
            case Kind::Cell: image.setPixel(x, y, qRgb(255, 255, 255)); break;
            case Kind::Arrow: image.setPixel(x, y, qRgb(0, 0, 1)); break;
            }
        }
    drawLogo(image);
    drawFrame(image);
    return image;
}
