// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle_ball.h"

#include "colour_mix.h"
#include "model/ball_color.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Renders a sphere of 4 rows and 8 columns in two ways that share the view, the line colour and
// tileColour. paintPuzzleBall works back from the pixels: it takes 16 samples in each, asks
// surfaceColour about those inside the rim and blends their average over the image. puzzleBallSvg
// works forward from the cells: it projects their outlines with viewOf, sorts them by depth and
// lays a gradient on top instead of computing light. surfaceColour undoes the rotation that viewOf
// applies, so the two must change together.
constexpr double pi = std::numbers::pi;
constexpr double columnAngle = pi / 4;
constexpr double rowAngle = pi / 4;
const QRgb lineColour = qRgb(24, 28, 40);

// Colour code of each column: the four facing the viewer are red, yellow, light
// blue and light green.
constexpr std::array<BallColor, 8> columnCodes = {5, 1, 2, 0, 4, 6, 3, 7};

// column must be 0..7, counted from longitude -pi; columns 2 to 5 thus span -pi/2 to pi/2, the
// side facing the viewer.
QRgb tileColour(int column)
{
    const Rgb c = displayColor(columnCodes[static_cast<std::size_t>(column)]);
    return qRgb(c.red, c.green, c.blue);
}

struct Vec {
    double x, y, z;
};

double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec normalised(Vec v)
{
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Screen directions: x to the right, y up, z towards the viewer.
const Vec lightDirection = normalised({-0.55, 0.65, 0.75});

// A point on the unit sphere by latitude and longitude, as seen on the screen.
Vec viewOf(double latitude, double longitude, double tilt)
{
    const Vec p{std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude)};
    // Rotates about the x axis: the north pole (0, 1, 0) becomes (0, cos tilt, sin tilt), so a
    // positive tilt brings it towards the viewer.
    return {p.x, p.y * std::cos(tilt) - p.z * std::sin(tilt), p.y * std::sin(tilt) + p.z * std::cos(tilt)};
}

// Colour of the sphere at a screen point (u, v) inside the unit disc.
QRgb surfaceColour(double u, double v, const PuzzleBallView& view)
{
    const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    // The rotation of viewOf in reverse, from the screen back to the ball's own axes, where
    // latitude and longitude can be read off.
    const double py = v * std::cos(view.tilt) + z * std::sin(view.tilt);
    const double pz = -v * std::sin(view.tilt) + z * std::cos(view.tilt);
    const double latitude = std::asin(std::clamp(py, -1.0, 1.0));
    const double longitude = std::atan2(u, pz);

    // Longitude 0 gives floor(pi / (pi / 4)) = 4. Longitude pi gives 8, which the mask folds back
    // to column 0.
    const int column = static_cast<int>(std::floor((longitude + pi) / columnAngle)) & 7;
    // remainder gives the signed angle to the nearest grid line. Meridians draw together towards
    // the poles, so the angle is multiplied by cos(latitude) to become a distance on the surface;
    // without it the lines would narrow to points there.
    const double toMeridian = std::abs(std::remainder(longitude, columnAngle)) * std::cos(latitude);
    const double toParallel = std::abs(std::remainder(latitude, rowAngle));
    // Pixels become radians on the unit sphere: a line of 1.4 at radius 14.72 gives a half-width
    // of about 0.048.
    const double lineHalf = view.lineWidth / (2.0 * view.radius);
    QRgb colour = std::min(toMeridian, toParallel) < lineHalf ? lineColour : tileColour(column);

    const Vec normal{u, v, z};
    const double diffuse = std::max(0.0, dot(normal, lightDirection));
    // The factor runs from 0.38 in shadow to 1.10 in full light; scaleColour clamps what goes
    // beyond 255.
    colour = scaleColour(colour, 0.38 + 0.72 * diffuse);
    // The viewer looks along z, so adding 1 to z and normalising gives the direction halfway
    // between light and viewer. The gloss peaks where the normal matches it, and the high power
    // keeps the spot small.
    const Vec halfway = normalised({lightDirection.x, lightDirection.y, lightDirection.z + 1.0});
    const double gloss = std::pow(std::max(0.0, dot(normal, halfway)), 40.0);
    return mixColours(colour, qRgb(255, 255, 255), 0.75 * gloss);
}

QRgb over(QRgb below, QRgb above, double alpha)
{
    if (qAlpha(below) == 0)
        return qRgba(qRed(above), qGreen(above), qBlue(above), static_cast<int>(std::lround(alpha * 255)));
    // Colours are not premultiplied, so the mix is weighted by the share of the new colour in the
    // total opacity: 0.5 over a pixel of opacity 0.5 gives a = 0.75 and a weight of 2/3.
    const double a = alpha + qAlpha(below) / 255.0 * (1 - alpha);
    const QRgb mixed = mixColours(below, above, alpha / a);
    return qRgba(qRed(mixed), qGreen(mixed), qBlue(mixed), static_cast<int>(std::lround(a * 255)));
}

} // namespace

void paintPuzzleBall(QImage& image, const PuzzleBallView& view)
{
    const double r = view.radius;
    const int x0 = std::max(0, static_cast<int>(std::floor(view.centre.x - r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(view.centre.y - r)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(view.centre.x + r)));
    const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(view.centre.y + r)));
    const double rimWidth = std::max(1.0, view.lineWidth * 0.8) / r;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            int red = 0, green = 0, blue = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double u = (x + (sx + 0.5) / 4.0 - view.centre.x) / r;
                    // Image rows grow downwards but v grows upwards, hence the swapped difference.
                    const double v = (view.centre.y - (y + (sy + 0.5) / 4.0)) / r;
                    const double d = u * u + v * v;
                    if (d > 1.0)
                        continue;
                    // d is a squared distance, so the inner edge of the rim is squared as well.
                    const QRgb c = d > (1 - rimWidth) * (1 - rimWidth) ? lineColour : surfaceColour(u, v, view);
                    red += qRed(c);
                    green += qGreen(c);
                    blue += qBlue(c);
                    ++hits;
                }
            if (hits == 0)
                continue;
            // Only samples on the ball enter the average; their share becomes the opacity.
            // Dividing by 16 here would darken the edge, while 8 hits now give the pure colour at
            // 0.5.
            const QRgb average = qRgb(red / hits, green / hits, blue / hits);
            image.setPixel(x, y, over(image.pixel(x, y), average, hits / 16.0));
        }
}

QString puzzleBallSvg(const PuzzleBallView& view)
{
    struct Cell {
        double depth;
        QString path;
        QRgb colour;
    };
    std::vector<Cell> cells;
    const int steps = 12;
    auto screen = [&](double latitude, double longitude, double& depth) {
        Vec p = viewOf(latitude, longitude, view.tilt);
        depth += p.z;
        if (p.z < 0) { // behind the horizon: pressed onto the rim
            // Scaling to length 1 in the screen plane makes a cell that crosses the horizon end at
            // the outline instead of folding back into the disc.
            const double length = std::hypot(p.x, p.y);
            p = {p.x / length, p.y / length, 0};
        }
        return QStringLiteral("%1,%2")
            .arg(view.centre.x + p.x * view.radius, 0, 'f', 2)
            .arg(view.centre.y - p.y * view.radius, 0, 'f', 2);
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            const double top = pi / 2 - row * rowAngle;
            const double bottom = top - rowAngle;
            const double left = -pi + column * columnAngle;
            const double right = left + columnAngle;
            QStringList points;
            double depth = 0;
            // Each of the four edges leaves out its end point, which the next edge supplies as its
            // start, so a cell has 48 points without repeated corners.
            for (int i = 0; i < steps; ++i)
                points << screen(top, left + (right - left) * i / steps, depth);
            for (int i = 0; i < steps; ++i)
                points << screen(top + (bottom - top) * i / steps, right, depth);
            for (int i = 0; i < steps; ++i)
                points << screen(bottom, right + (left - right) * i / steps, depth);
            for (int i = 0; i < steps; ++i)
                points << screen(bottom + (top - bottom) * i / steps, left, depth);
            const Vec middle = viewOf((top + bottom) / 2, (left + right) / 2, view.tilt);
            // A cell whose middle lies just behind the horizon can still show a strip in front of
            // it, so the limit is below zero.
            if (middle.z > -0.2)
                cells.push_back({middle.z, points.join(' '), tileColour(column)});
        }
    // SVG paints later elements over earlier ones, so the farthest cells must come first.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.depth < b.depth; });

    const QString cx = QString::number(view.centre.x, 'f', 2);
    const QString cy = QString::number(view.centre.y, 'f', 2);
    const QString r = QString::number(view.radius, 'f', 2);
    QString svg;
    svg += QStringLiteral("  <defs>\n"
                          "    <clipPath id=\"ball\"><circle cx=\"%1\" cy=\"%2\" r=\"%3\"/></clipPath>\n"
                          "    <radialGradient id=\"shade\" cx=\"0.36\" cy=\"0.3\" r=\"0.75\">\n"
                          "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.7\"/>\n"
                          "      <stop offset=\"0.3\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
                          "      <stop offset=\"0.6\" stop-color=\"#000000\" stop-opacity=\"0.15\"/>\n"
                          "      <stop offset=\"1\" stop-color=\"#000000\" stop-opacity=\"0.6\"/>\n"
                          "    </radialGradient>\n"
                          "  </defs>\n")
               .arg(cx, cy, r);
    svg += QStringLiteral(
               "  <g clip-path=\"url(#ball)\" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\">\n")
               .arg(QColor(lineColour).name())
               .arg(view.lineWidth, 0, 'f', 2);
    for (const Cell& cell : cells)
        svg += QStringLiteral("    <polygon fill=\"%1\" points=\"%2\"/>\n").arg(QColor(cell.colour).name(), cell.path);
    svg += QStringLiteral("  </g>\n");
    // Comes after the cells to shade them, and outside the clipped group so that the outline keeps
    // its full width.
    svg += QStringLiteral(
               "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#shade)\" stroke=\"%4\" stroke-width=\"%5\"/>\n")
               .arg(cx, cy, r, QColor(lineColour).name())
               .arg(view.lineWidth, 0, 'f', 2);
    return svg;
}
