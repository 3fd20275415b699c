// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the 3-D view, held by a committed picture: a change of the look is a change
// of tests/data/ball_3d_reference.png. On a mismatch the test writes what it painted to
// ball_3d_rendered.png in its working folder; look at it, and copy it over the reference
// if the change is meant.
#include "model/ball_state.h"
#include "ui/ball_3d_frame.h"
#include "ui/ball_3d_renderer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace ball3d;

constexpr int side = 200;

// Left: playback with a flip's arc, some cells not entered (white); right: entry with the
// cursor, the view dragged to look from the right and below.
QImage paintedPair()
{
    BallState ball;
    for (BallOp op : {A_TV1, A_TL2, A_TV3, A_TRU, A_TV0, A_TL1})
        ball.performOp(op);
    BallCells cells = ball.cells;
    const QColor background(240, 240, 240);
    Renderer renderer;
    const Projection projection(side, side);
    const QImage left = renderer.render(frameOf(Scene::still(cells, 2, markOf(A_TV0)), CameraPose::front(), projection),
                                        QSize(side, side), background);
    for (int cell : {0, 5, 13, 22, 31})
        cells[cell] = notEntered;
    const Scene entry = Scene::still(cells, 4, markOf(A_TLL), 14);
    const QImage right = renderer.render(frameOf(entry, CameraPose{25, -20}, projection), QSize(side, side),
                                         background);
    QImage pair(2 * side, side, QImage::Format_RGB32);
    QPainter painter(&pair);
    painter.drawImage(0, 0, left);
    painter.drawImage(side, 0, right);
    return pair;
}

TEST(Ball3dRendering, AFrameAtAFixedPoseMatchesTheReferencePicture)
{
    const QImage painted = paintedPair();
    const QImage reference = QImage(GLOBULON_TEST_DATA "/ball_3d_reference.png").convertToFormat(QImage::Format_RGB32);
    bool same = reference.size() == painted.size();
    if (same) {
        // Antialiased edges may fall a little differently with another Qt: a few pixels off.
        long long total = 0;
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb p = painted.pixel(x, y);
                const QRgb q = reference.pixel(x, y);
                const int difference = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                    + std::abs(qBlue(p) - qBlue(q));
                total += difference;
                differing += difference > 30 ? 1 : 0;
            }
        const double pixels = static_cast<double>(painted.width()) * painted.height();
        EXPECT_LE(differing, pixels * 0.005);
        const double mean = static_cast<double>(total) / pixels;
        EXPECT_LE(mean, 1.5);
        same = differing <= pixels * 0.005 && mean <= 1.5;
    } else {
        ADD_FAILURE() << "no reference picture of this size";
    }
    if (!same)
        painted.save("ball_3d_rendered.png");
}

// The picture holds its colours where they belong: a tile in its colour in the middle, the
// dark ball between the tiles, and nothing painted outside the ball and its marks.
TEST(Ball3dRendering, TilesAreInTheirColoursOnADarkBall)
{
    const BallState solved;
    const Projection projection(side, side);
    Renderer renderer;
    const Scene scene = Scene::still(solved.cells, 0);
    const QImage image = renderer.render(frameOf(scene, CameraPose{0, 0}, projection), QSize(side, side), Qt::white);
    // At view 0 the front shows columns 1 and 2 either side of the middle, 45 degrees
    // apart; between them the groove on the meridian.
    const ScreenPoint c = projection.centre();
    const double r = projection.discRadius();
    const int y = static_cast<int>(c.y + 0.15 * r); // below the shine
    const QRgb orangeSide = image.pixel(static_cast<int>(c.x - 0.3 * r), y);
    const QRgb redSide = image.pixel(static_cast<int>(c.x + 0.3 * r), y);
    const QRgb groove = image.pixel(static_cast<int>(c.x), y);
    // Lit from the upper left: the right-hand tile is darker, both keep their hue.
    EXPECT_GT(qRed(orangeSide), 150);
    EXPECT_GT(qGreen(orangeSide), qRed(orangeSide) / 2); // orange: red and some green
    EXPECT_LT(qBlue(orangeSide), 50);
    EXPECT_GT(qRed(redSide), 130);
    EXPECT_LT(qGreen(redSide), 40);
    EXPECT_LT(qBlue(redSide), 40);
    EXPECT_LT(qRed(groove) + qGreen(groove) + qBlue(groove), 200);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
