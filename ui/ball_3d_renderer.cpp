// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_renderer.h"

#include "ui/picture_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace ball3d {

namespace {

const QColor grooveColor(38, 38, 44);
const QColor markColor(255, 0, 0);
const QColor markEdgeColor(90, 0, 0);
const QColor cursorRing(255, 255, 0);

// From above left and in front; an even glow everywhere so that no tile turns black.
constexpr double ambient = 0.38;
// Together with the ambient share this reaches 1.10, so a tile turned straight to the light is
// brightened to 282/256 and one turned away falls to 97/256.
constexpr double diffuse = 0.72;
constexpr double shineStrength = 100;
constexpr double shineSharpness = 40;

// Sizes as shares of the ball's radius, as the flat picture has them to its ball.
constexpr double markWidth = 0.035;
constexpr double headLength = 0.11;
constexpr double headWidth = 0.09;
constexpr double cursorRadius = 0.086;
constexpr double cursorRingWidth = 0.026;

// The vector must not have zero length, since the length is divided by.
Vec3 unit(Vec3 v)
{
    return (1 / length(v)) * v;
}

QPointF toQt(ScreenPoint point)
{
    return {point.x, point.y};
}

QPolygonF polygonOf(const std::vector<ScreenPoint>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const ScreenPoint& point : points)
        polygon.append(toQt(point));
    return polygon;
}

// The head runs along the line from the neighbouring point to the tip, and 0.6 of its length lies
// beyond the tip. At radius 100 that is 6.6 pixels ahead, 4.4 behind and 9 to either side.
// Coincident points give no direction, so nothing is drawn.
void paintHead(QPainter& painter, QPointF tip, QPointF from, double radius)
{
    const QPointF way = tip - from;
    const double size = std::hypot(way.x(), way.y());
    if (size <= 0)
        return;
    const QPointF along = way / size;
    const QPointF across(-along.y(), along.x());
    const QPointF end = tip + along * (headLength * radius * 0.6);
    const QPointF back = tip - along * (headLength * radius * 0.4);
    painter.drawPolygon(QPolygonF{end, back + across * (headWidth * radius), back - across * (headWidth * radius)});
}

// Needs at least two points, because a head takes its direction from the neighbour of its end;
// appendStroke keeps no shorter run.
void paintMark(QPainter& painter, const FrameStroke& stroke, double radius)
{
    const QPolygonF line = polygonOf(stroke.points);
    const double width = markWidth * radius;
    // The dark pass goes first and 2 pixels wider, so the red pass laid over it leaves a rim of
    // about one pixel around line and heads.
    for (const bool edge : {true, false}) {
        const QColor color = edge ? markEdgeColor : markColor;
        const double grow = edge ? 2.0 : 0.0;
        painter.setPen(QPen(color, width + grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        painter.setPen(edge ? QPen(color, grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        painter.setBrush(color);
        if (stroke.headAtStart)
            paintHead(painter, line.first(), line.at(1), radius);
        if (stroke.headAtEnd)
            paintHead(painter, line.last(), line.at(line.size() - 2), radius);
    }
}

} // namespace

QImage Renderer::render(const Frame& frame, QSize size, QColor background)
{
    QImage image(size, QImage::Format_RGB32);
    paint(image, frame, background);
    return image;
}

void Renderer::paint(QImage& image, const Frame& frame, QColor background)
{
    image.fill(background);
    {
        // The inner scope ends this painter before applyLight writes to the image's pixels
        // directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(grooveColor);
        painter.drawEllipse(toQt(frame.centre), frame.discRadius, frame.discRadius);
        for (const FrameTile& tile : frame.tiles) {
            painter.setBrush(QColor::fromRgb(toQRgb(displayColor(tile.code))));
            painter.drawPolygon(polygonOf(tile.outline));
        }
    }
    prepareLight(image.size());
    applyLight(image);

    // Marks and cursor are painted after the light, so they keep their plain colours wherever they
    // cross the ball.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const FrameStroke& stroke : frame.marks)
        paintMark(painter, stroke, frame.discRadius);
    if (frame.cursor) {
        const double radius = cursorRadius * frame.discRadius;
        painter.setPen(QPen(cursorRing, cursorRingWidth * frame.discRadius));
        painter.setBrush(QColor::fromRgb(cursorFillColor));
        painter.drawEllipse(toQt(*frame.cursor), radius, radius);
    }
}

void Renderer::prepareLight(QSize size)
{
    // The tables depend on nothing but the size: light and eye are fixed in view space, so turning
    // the ball or the camera leaves them valid.
    if (size == lightSize_)
        return;
    lightSize_ = size;
    const Projection projection(size.width(), size.height());
    const double radius = projection.discRadius();
    const ScreenPoint centre = projection.centre();
    // Rounded outwards to take in the edge pixels, then cut to the image so that applyLight stays
    // within its rows.
    lit_ = QRect(
               QPoint(static_cast<int>(std::floor(centre.x - radius)), static_cast<int>(std::floor(centre.y - radius))),
               QPoint(static_cast<int>(std::ceil(centre.x + radius)), static_cast<int>(std::ceil(centre.y + radius))))
               .intersected(QRect(QPoint(0, 0), size));
    const std::size_t count = static_cast<std::size_t>(lit_.width()) * lit_.height();
    // 256 and 0 leave a pixel unchanged, which is what the box's corners outside the ball need.
    light_.assign(count, 256);
    shine_.assign(count, 0);
    const Vec3 toLight = unit({-0.5, 0.65, 0.6});
    const Vec3 eye{0, 0, Projection::distance};
    std::size_t index = 0;
    for (int y = lit_.top(); y <= lit_.bottom(); ++y)
        for (int x = lit_.left(); x <= lit_.right(); ++x, ++index) {
            // Sampled at the middle of the pixel, hence the half.
            const std::optional<Vec3> point = projection.sphereAt({x + 0.5, y + 0.5});
            if (!point)
                continue;
            // On a unit sphere about the origin a point is its own normal.
            const Vec3 normal = *point;
            const double lambert = std::max(0.0, dot(normal, toLight));
            light_[index] = static_cast<std::uint16_t>(std::lround(256 * (ambient + diffuse * lambert)));
            // The shine peaks where the normal lies halfway between the directions to the light
            // and to the eye.
            const Vec3 halfway = unit(toLight + unit(eye - normal));
            const double shine = shineStrength * std::pow(std::max(0.0, dot(normal, halfway)), shineSharpness);
            shine_[index] = static_cast<std::uint8_t>(std::min(255.0, std::round(shine)));
        }
}

// Changes the pixels in place, so it must run once per freshly filled picture, after prepareLight
// for the same size.
void Renderer::applyLight(QImage& image) const
{
    // Counts through the box row by row exactly as prepareLight filled the tables.
    std::size_t index = 0;
    for (int y = lit_.top(); y <= lit_.bottom(); ++y) {
        // The cast relies on 32-bit pixels, as in the RGB32 image that render makes.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = lit_.left(); x <= lit_.right(); ++x, ++index) {
            const unsigned light = light_[index];
            const unsigned shine = shine_[index];
            if (light == 256 && shine == 0)
                continue;
            const QRgb pixel = line[x];
            // Light scales the channel and shine adds white: 200 with light 128 and shine 30 gives
            // 100 + 30 = 130. The cap at 255 stops bright channels from overflowing.
            const auto lit = [&](unsigned channel) { return std::min(255u, ((channel * light) >> 8) + shine); };
            line[x] = qRgb(static_cast<int>(lit(qRed(pixel))), static_cast<int>(lit(qGreen(pixel))),
                           static_cast<int>(lit(qBlue(pixel))));
        }
    }
}

} // namespace ball3d
