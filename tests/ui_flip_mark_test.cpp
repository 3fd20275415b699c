// SPDX-License-Identifier: GPL-3.0-or-later
// Which half of the picture a flip turns over, and the mark that shows it.
#include "model/ball_state.h"
#include "solve/solution_playback.h"
#include "ui/flip_mark.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr VisibleColumns leftHalf = 0b0011;
constexpr VisibleColumns rightHalf = 0b1100;

// Under the view that playback turns to for it, A_TV0 to A_TV2 turn the two columns
// left of the middle gap, A_TV3 the two right of it.
TEST(FlipMarkTest, PlaybackViewsTurnTheHalfBesideTheGap)
{
    const struct {
        BallOp flip;
        VisibleColumns turned;
    } cases[] = {{A_TV0, leftHalf}, {A_TV1, leftHalf}, {A_TV2, leftHalf}, {A_TV3, rightHalf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flip);
        const VisibleColumns turned = turnedVisibleColumns(c.flip, viewOffsetForMove(c.flip));
        EXPECT_EQ(turned, c.turned);
        EXPECT_EQ(flipMarkSides(turned), (FlipMarkSides{c.turned == leftHalf, c.turned == rightHalf}));
    }
}

// Against the move itself: on the solved ball every column a flip turns over changes its
// colour, and no other column does; that must hold for every flip under every view.
TEST(FlipMarkTest, AgreesWithTheMoveUnderEveryView)
{
    for (BallOp flip = A_TV0; flip <= A_TV3; ++flip)
        for (int view = 0; view <= 8; ++view) {
            BallState ball;
            const BallCells before = ball.cells;
            ball.performOp(flip);
            VisibleColumns changed = 0;
            for (int visible = 0; visible < 4; ++visible) {
                const int model = ((visible - view) % columnCount + columnCount) % columnCount;
                if (ball.cells[cellIndex(0, model)] != before[cellIndex(0, model)])
                    changed |= 1u << visible;
            }
            EXPECT_EQ(turnedVisibleColumns(flip, view), changed) << "flip " << flip << " view " << view;
        }
}

TEST(FlipMarkTest, NoMarkForOtherMoves)
{
    for (BallOp move : {0, A_TLU, A_TRL, A_TL0, A_TR3, A_NUL, 18})
        EXPECT_EQ(turnedVisibleColumns(move, 2), 0u) << move;
    EXPECT_EQ(flipMarkSides(0), FlipMarkSides{});
}

// The picture at 1x, and at 2x for screens of twice the density, painted in the same
// coordinates.
QImage picture(int scale)
{
    QImage image(scale == 1 ? QStringLiteral(GLOBULON_BALL_PICTURE) : QStringLiteral(GLOBULON_BALL_PICTURE_2X));
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage painted(QImage image, FlipMarkSides sides)
{
    QPainter painter(&image);
    paintFlipMark(painter, sides);
    return image;
}

// The mark lies in the black field with black all round it: no fill of a cell or an
// arrow, bounded by black, can reach it, and the cells and arrows keep their pixels.
TEST(FlipMarkTest, MarkStaysInTheBlackField)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage original = picture(scale);
        ASSERT_FALSE(original.isNull());
        const QImage marked = painted(original, {true, true});
        int red = 0;
        for (int y = 0; y < original.height(); ++y)
            for (int x = 0; x < original.width(); ++x) {
                if (marked.pixel(x, y) == original.pixel(x, y))
                    continue;
                ++red;
                ASSERT_EQ(marked.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        ASSERT_EQ(original.pixel(x + dx, y + dy) & 0xFFFFFF, 0u)
                            << "beside the mark at " << x + dx << "," << y + dy;
            }
        EXPECT_GT(red, 300 * scale * scale);
    }
}

TEST(FlipMarkTest, EachSideAloneAndNoMarkLeavesNoTrace)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage original = picture(scale);
        const QPoint leftOfBall = QPoint(81, 128) * scale;
        const QPoint rightOfBall = QPoint(344, 128) * scale;
        const QImage left = painted(original, {true, false});
        EXPECT_EQ(left.pixel(leftOfBall) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(left.pixel(rightOfBall) & 0xFFFFFF, 0u);
        const QImage right = painted(original, {false, true});
        EXPECT_EQ(right.pixel(leftOfBall) & 0xFFFFFF, 0u);
        EXPECT_EQ(right.pixel(rightOfBall) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(painted(painted(original, {true, true}), {}), original);
    }
}

} // namespace
