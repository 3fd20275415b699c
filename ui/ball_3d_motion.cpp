// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_motion.h"

#include "model/ball_state.h"
#include "ui/ball_3d_tiles.h"

#include <algorithm>

namespace ball3d {

namespace {

constexpr int halfWidth = 4;

unsigned rowBits(std::initializer_list<int> rows)
{
    unsigned bits = 0;
    for (int row : rows)
        bits |= 1u << row;
    return bits;
}

double eased(double time)
{
    const double t = std::clamp(time, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

// turnRowLeft takes each tile to the next higher model column, which the picture shows
// one column further right.
MoveMark markOf(BallOp move)
{
    switch (move) {
    case A_TLU: return {rowBits({0, 1}), 1, -1};
    case A_TLL: return {rowBits({2, 3}), 1, -1};
    case A_TRU: return {rowBits({0, 1}), -1, -1};
    case A_TRL: return {rowBits({2, 3}), -1, -1};
    case A_TV0:
    case A_TV1:
    case A_TV2:
    case A_TV3: return {0, 0, move - A_TV0};
    case A_TL0:
    case A_TL1:
    case A_TL2:
    case A_TL3: return {rowBits({move - A_TL0}), 1, -1};
    case A_TR0:
    case A_TR1:
    case A_TR2:
    case A_TR3: return {rowBits({move - A_TR0}), -1, -1};
    default: return {};
    }
}

unsigned flipColumns(int axis)
{
    unsigned columns = 0;
    for (int j = 0; j < halfWidth; ++j)
        columns |= 1u << ((halfWidth + axis + j) % columnCount);
    return columns;
}

// Turning a half about the level axis through its middle takes row r to 3 - r and mirrors
// the columns about the middle: exactly the exchange that flipHalf makes.
Vec3 flipAxisDirection(int axis)
{
    const int first = halfWidth + axis;
    return spherePoint(0, (columnLongitude(first) + columnLongitude(first + halfWidth - 1)) / 2);
}

std::uint32_t movingCells(BallOp move)
{
    const MoveMark mark = markOf(move);
    const unsigned columns = mark.flipAxis >= 0 ? flipColumns(mark.flipAxis) : 0xFFu;
    const unsigned rows = mark.flipAxis >= 0 ? 0xFu : mark.rows;
    std::uint32_t cells = 0;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            if ((rows >> row & 1u) && (columns >> column & 1u))
                cells |= std::uint32_t{1} << cellIndex(row, column);
    return cells;
}

int BallMotion::parts() const
{
    return (turnColumns != 0 ? 1 : 0) + (isMove(move) ? 1 : 0);
}

MotionPose BallMotion::at(double time) const
{
    MotionPose pose;
    pose.ballYaw = viewYaw(fromView);
    const int count = parts();
    if (count == 0)
        return pose;
    double local = std::clamp(time, 0.0, 1.0) * count;
    if (turnColumns != 0) {
        pose.ballYaw += turnColumns * columnDegrees * eased(local);
        local -= 1;
    }
    if (!isMove(move) || local <= 0)
        return pose;

    const double progress = eased(local);
    const MoveMark mark = markOf(move);
    pose.movingCells = movingCells(move);
    if (mark.flipAxis < 0) {
        pose.moving = Rotation::aboutVertical(mark.direction * columnDegrees * progress);
        return pose;
    }
    // Either way round is a half turn; the half's top comes towards the person.
    const Vec3 axis = flipAxisDirection(mark.flipAxis);
    const Vec3 seen = Rotation::aboutVertical(pose.ballYaw) * axis;
    pose.moving = Rotation::about(axis, (seen.x < 0 ? -180.0 : 180.0) * progress);
    return pose;
}

} // namespace ball3d
