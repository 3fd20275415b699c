// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ball_3d_vector.h"

#include <optional>

namespace ball3d {

// How the person looks at the ball, in degrees: turned about the vertical (to the right
// positive) and tilted (from above positive). A drag changes it; the ball's tiles stay.
struct CameraPose {
    double yaw = 0;
    double pitch = 15;

    // The front: the flat picture's four visible columns face the person, a little from
    // above so that the top row shows.
    static constexpr CameraPose front() { return {}; }
    // After a drag of the mouse by dx, dy pixels over a ball of the given radius: the ball
    // follows the pointer, the tilt stays short of the poles.
    CameraPose dragged(double dx, double dy, double discRadius) const;
    // From the ball's own frame, turned by yaw degrees, into view space.
    Rotation rotation(double ballYaw) const;

    friend bool operator==(const CameraPose&, const CameraPose&) = default;
};

struct ScreenPoint {
    double x = 0;
    double y = 0;
};

// Perspective from a fixed distance onto a picture: the ball fills most of the picture's
// shorter side, with room around it for the marks.
class Projection {
public:
    Projection(double width, double height);

    ScreenPoint project(Vec3 view) const;
    // A point of the sphere that faces the person; the others lie behind the ball.
    bool faces(Vec3 view) const { return view.z > horizonZ(); }
    // The plane through the outline of the ball as the person sees it.
    static constexpr double horizonZ() { return 1.0 / distance; }
    // A point off the sphere hidden behind the ball.
    bool hiddenByBall(Vec3 view) const;
    // The point of the sphere under a point of the picture, nearest the person.
    std::optional<Vec3> sphereAt(ScreenPoint point) const;

    ScreenPoint centre() const { return centre_; }
    // The radius of the ball's outline in the picture.
    double discRadius() const { return discRadius_; }

    static constexpr double distance = 6.0;

private:
    ScreenPoint centre_;
    double discRadius_;
    double focal_;
};

} // namespace ball3d
