// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <numbers>

// Points and directions of the 3-D view. View space: x to the right of the screen, y up,
// z towards the person; the ball is the unit sphere about the origin.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
    friend constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    friend double length(Vec3 a) { return std::sqrt(dot(a, a)); }
};

constexpr double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
constexpr double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

// The point of the unit sphere at a latitude (up positive) and longitude (to the right of
// the person positive, 0 facing them), both in degrees.
inline Vec3 spherePoint(double latitude, double longitude)
{
    const double lat = radians(latitude);
    const double lon = radians(longitude);
    return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// A rotation as its matrix; applied to a point by *, composed right to left.
struct Rotation {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 operator*(Vec3 v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }

    Rotation operator*(const Rotation& other) const
    {
        Rotation product;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                product.m[i][j] = m[i][0] * other.m[0][j] + m[i][1] * other.m[1][j] + m[i][2] * other.m[2][j];
        return product;
    }

    Rotation inverse() const
    {
        Rotation transposed;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                transposed.m[i][j] = m[j][i];
        return transposed;
    }

    // About the vertical axis: longitudes grow by the angle, so the front turns to the right.
    static Rotation aboutVertical(double degrees)
    {
        const double c = std::cos(radians(degrees));
        const double s = std::sin(radians(degrees));
        return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
    }

    // About the screen's horizontal axis: a positive angle brings the top towards the person.
    static Rotation aboutHorizontal(double degrees)
    {
        const double c = std::cos(radians(degrees));
        const double s = std::sin(radians(degrees));
        return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
    }

    // About a unit axis, anticlockwise when the axis points at the person.
    static Rotation about(Vec3 axis, double degrees)
    {
        const double c = std::cos(radians(degrees));
        const double s = std::sin(radians(degrees));
        const double t = 1 - c;
        const double x = axis.x, y = axis.y, z = axis.z;
        return {{{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                 {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                 {t * x * z - s * y, t * y * z + s * x, t * z * z + c}}};
    }
};
