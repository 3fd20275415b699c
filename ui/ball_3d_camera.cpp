// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_camera.h"

#include <algorithm>
#include <cmath>

namespace ball3d {

namespace {

constexpr double pitchLimit = 85;
// The outline's radius as a share of the shorter side; the marks stand outside it.
constexpr double discShare = 0.39;

} // namespace

CameraPose CameraPose::dragged(double dx, double dy, double discRadius) const
{
    if (discRadius <= 0)
        return *this;
    // A drag across the ball's radius turns it by a radian.
    return {yaw + degrees(dx / discRadius), std::clamp(pitch + degrees(dy / discRadius), -pitchLimit, pitchLimit)};
}

Rotation CameraPose::rotation(double ballYaw) const
{
    return Rotation::aboutHorizontal(pitch) * Rotation::aboutVertical(yaw + ballYaw);
}

Projection::Projection(double width, double height)
    : centre_{width / 2, height / 2}, discRadius_(discShare * std::min(width, height)),
      focal_(discRadius_ * std::sqrt(distance * distance - 1))
{
}

ScreenPoint Projection::project(Vec3 view) const
{
    const double scale = focal_ / (distance - view.z);
    return {centre_.x + scale * view.x, centre_.y - scale * view.y};
}

bool Projection::hiddenByBall(Vec3 view) const
{
    // The first crossing of the sphere on the way from the eye to the point, if before it.
    const Vec3 eye{0, 0, distance};
    const Vec3 way = view - eye;
    const double a = dot(way, way);
    const double b = 2 * dot(eye, way);
    const double c = dot(eye, eye) - 1;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return false;
    const double first = (-b - std::sqrt(discriminant)) / (2 * a);
    return first > 0 && first < 1;
}

std::optional<Vec3> Projection::sphereAt(ScreenPoint point) const
{
    const Vec3 eye{0, 0, distance};
    const Vec3 way{(point.x - centre_.x) / focal_, -(point.y - centre_.y) / focal_, -1};
    const double a = dot(way, way);
    const double half = dot(eye, way);
    const double discriminant = half * half - a * (dot(eye, eye) - 1);
    if (discriminant < 0)
        return std::nullopt;
    const double along = (-half - std::sqrt(discriminant)) / a;
    return eye + along * way;
}

} // namespace ball3d
