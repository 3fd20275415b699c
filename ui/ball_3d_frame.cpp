// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_frame.h"

#include "ui/ball_3d_tiles.h"

#include <cmath>

namespace ball3d {

namespace {

constexpr double arcStepDegrees = 6;
// The marks float just off the ball.
constexpr double rowArrowRadius = 1.1;
constexpr double rowArrowReach = 50; // degrees either side of the front
constexpr double flipArcRadius = 1.14;
constexpr double flipArcReach = 70;
constexpr int markSteps = 20;

// Where an edge from inside to outside (or back) crosses the plane of the ball's outline,
// moved out onto the outline itself.
Vec3 horizonCrossing(Vec3 from, Vec3 to)
{
    const double h = Projection::horizonZ();
    const double share = (from.z - h) / (from.z - to.z);
    const Vec3 crossing = from + share * (to - from);
    const double across = std::hypot(crossing.x, crossing.y);
    const double radius = std::sqrt(1 - h * h);
    if (across <= 0)
        return {radius, 0, h};
    return {crossing.x * radius / across, crossing.y * radius / across, h};
}

// The outline of the ball between two of its points, the shorter way round.
void appendOutlineArc(std::vector<ScreenPoint>& points, Vec3 from, Vec3 to, const Projection& projection)
{
    const double start = std::atan2(from.y, from.x);
    double sweep = std::atan2(to.y, to.x) - start;
    while (sweep > std::numbers::pi)
        sweep -= 2 * std::numbers::pi;
    while (sweep <= -std::numbers::pi)
        sweep += 2 * std::numbers::pi;
    const int steps = static_cast<int>(std::ceil(std::abs(degrees(sweep)) / arcStepDegrees));
    const double radius = std::hypot(from.x, from.y);
    for (int step = 1; step < steps; ++step) {
        const double angle = start + sweep * step / steps;
        points.push_back(projection.project({radius * std::cos(angle), radius * std::sin(angle), from.z}));
    }
}

// The part of a tile in front of the ball's outline: the outline cut by the plane of the
// ball's outline, and the cut replaced by the ball's own round edge.
std::vector<ScreenPoint> visibleOutline(const std::vector<Vec3>& outline, const Projection& projection)
{
    const std::size_t count = outline.size();
    std::size_t first = 0;
    while (first < count && !projection.faces(outline[first]))
        ++first;
    std::vector<ScreenPoint> points;
    if (first == count)
        return points;
    Vec3 exit;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 here = outline[(first + i) % count];
        const Vec3 next = outline[(first + i + 1) % count];
        const bool hereIn = projection.faces(here);
        const bool nextIn = projection.faces(next);
        if (hereIn)
            points.push_back(projection.project(here));
        if (hereIn && !nextIn) {
            exit = horizonCrossing(here, next);
            points.push_back(projection.project(exit));
        } else if (!hereIn && nextIn) {
            const Vec3 entry = horizonCrossing(next, here);
            appendOutlineArc(points, exit, entry, projection);
            points.push_back(projection.project(entry));
        }
    }
    return points;
}

// The visible runs of a line through view space, with the arrowheads at its own ends.
void appendStroke(std::vector<FrameStroke>& strokes, const std::vector<Vec3>& line, bool headAtStart, bool headAtEnd,
                  const Projection& projection)
{
    FrameStroke run;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (projection.hiddenByBall(line[i])) {
            if (run.points.size() > 1)
                strokes.push_back(run);
            run = {};
            continue;
        }
        if (run.points.empty())
            run.headAtStart = headAtStart && i == 0;
        run.points.push_back(projection.project(line[i]));
        run.headAtEnd = headAtEnd && i + 1 == line.size();
    }
    if (run.points.size() > 1)
        strokes.push_back(run);
}

void appendMarks(Frame& frame, const Scene& scene, const CameraPose& camera, const Projection& projection)
{
    const MoveMark& mark = scene.mark;
    // Row arrows stand at the front of the ball as it rests, whatever its view offset.
    const Rotation front = camera.rotation(0);
    for (int row = 0; row < rowCount; ++row) {
        if (!(mark.rows >> row & 1u))
            continue;
        const Vec3 centre = tileCentre(row, 0);
        const double latitude = degrees(std::asin(centre.y));
        std::vector<Vec3> line;
        for (int step = 0; step <= markSteps; ++step) {
            const double longitude = -rowArrowReach + 2 * rowArrowReach * step / markSteps;
            line.push_back(front * (rowArrowRadius * spherePoint(latitude, longitude)));
        }
        appendStroke(frame.marks, line, mark.direction<0, mark.direction> 0, projection);
    }
    // The arc stands over the half that turns over, from above it to below it.
    if (mark.flipAxis >= 0) {
        const Rotation toView = camera.rotation(scene.pose.ballYaw);
        const Vec3 axis = flipAxisDirection(mark.flipAxis);
        const Vec3 up{0, 1, 0};
        std::vector<Vec3> line;
        for (int step = 0; step <= markSteps; ++step) {
            const double angle = radians(flipArcReach - 2 * flipArcReach * step / markSteps);
            line.push_back(toView * (flipArcRadius * (std::cos(angle) * axis + std::sin(angle) * up)));
        }
        appendStroke(frame.marks, line, true, true, projection);
    }
}

} // namespace

Frame frameOf(const Scene& scene, const CameraPose& camera, const Projection& projection)
{
    Frame frame;
    frame.centre = projection.centre();
    frame.discRadius = projection.discRadius();
    const auto& outlines = tileOutlines();
    std::vector<Vec3> seen;
    for (int cell = 0; cell < cellCount; ++cell) {
        const Rotation toView = scene.cellRotation(cell, camera);
        seen.clear();
        for (const Vec3& point : outlines[cell])
            seen.push_back(toView * point);
        std::vector<ScreenPoint> outline = visibleOutline(seen, projection);
        if (outline.size() >= 3)
            frame.tiles.push_back({cell, scene.cells[cell], std::move(outline)});
    }
    appendMarks(frame, scene, camera, projection);
    if (scene.cursorCell && *scene.cursorCell >= 0 && *scene.cursorCell < cellCount) {
        const int cell = *scene.cursorCell;
        const Vec3 centre = scene.cellRotation(cell, camera) * tileCentre(cell / columnCount, cell % columnCount);
        if (projection.faces(centre))
            frame.cursor = projection.project(centre);
    }
    return frame;
}

} // namespace ball3d
