// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D view's geometry against the model and the flat picture: which tile stands where
// after every move under every view, what the marks say, picking, and the animation's
// ends and interruptions.
#include "model/ball_state.h"
#include "model/notation.h"
#include "solve/solution_playback.h"
#include "ui/ball_3d_frame.h"
#include "ui/ball_3d_player.h"
#include "ui/ball_3d_renderer.h"
#include "ui/ball_3d_scene.h"
#include "ui/ball_3d_tiles.h"
#include "ui/ball_view.h"
#include "ui/flip_mark.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ball3d;

constexpr int viewCount = 9; // the slider's offsets 0 to 8
const Projection squareView(600, 600);

// Every tile told apart by its code.
BallCells numberedCells()
{
    BallCells cells{};
    for (int cell = 0; cell < cellCount; ++cell)
        cells[cell] = cell;
    return cells;
}

// The whole-ball turn from one view to another, the shorter way.
int turnBetween(int from, int to)
{
    int columns = ((to - from) % columnCount + columnCount) % columnCount;
    return columns > 4 ? columns - columnCount : columns;
}

// The place in view space where the flat picture's visible cell (row, column) stands:
// the front of the ball, columns 45 degrees apart from left to right.
Vec3 visiblePlace(int row, int visibleColumn, const CameraPose& camera)
{
    const Vec3 centre = tileCentre(row, 0);
    const double latitude = degrees(std::asin(centre.y));
    return camera.rotation(0) * spherePoint(latitude, (visibleColumn - 1.5) * columnDegrees);
}

std::string label(BallOp move, int view)
{
    return "move " + std::to_string(move) + " view " + std::to_string(view);
}

TEST(Ball3dGeometry, EveryTileCentreLiesInItsOwnCellAndOutlinesStayOnTheSphere)
{
    for (int cell = 0; cell < cellCount; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(ball3d::cellAt(tileCentre(cell / columnCount, cell % columnCount)), cell);
        const std::vector<Vec3>& outline = tileOutlines()[cell];
        ASSERT_GE(outline.size(), 3u);
        for (const Vec3& point : outline) {
            EXPECT_NEAR(length(point), 1.0, 1e-9);
            // Inside the grooves: every point of the outline still lies in its own cell.
            EXPECT_EQ(ball3d::cellAt(point), cell);
        }
    }
}

// At the front pose seen level, the tiles of the flat picture's visible columns face the
// person from left to right, and the other four columns face away.
TEST(Ball3dGeometry, VisibleColumnsFaceThePersonFromLeftToRight)
{
    const CameraPose level{0, 0};
    for (int view = 0; view < viewCount; ++view) {
        BallView flat;
        flat.viewOffset = view;
        const Scene scene = Scene::still(numberedCells(), view);
        for (int row = 0; row < rowCount; ++row) {
            double left = -1e9;
            for (int visible = 0; visible < visibleColumnCount; ++visible) {
                const int cell = cellIndex(row, flat.modelColumn(visible));
                const Vec3 centre = scene.cellRotation(cell, level) * tileCentre(row, flat.modelColumn(visible));
                ASSERT_TRUE(squareView.faces(centre)) << "view " << view << " row " << row << " column " << visible;
                const double x = squareView.project(centre).x;
                EXPECT_GT(x, left) << "view " << view << " row " << row << " column " << visible;
                left = x;
            }
            for (int hidden = visibleColumnCount; hidden < columnCount; ++hidden) {
                const int column = flat.modelColumn(hidden);
                EXPECT_FALSE(
                    squareView.faces(scene.cellRotation(cellIndex(row, column), level) * tileCentre(row, column)))
                    << "view " << view << " row " << row << " hidden column " << hidden;
            }
        }
    }
}

// For every move under every view: played from the view before it (a flip first turns the
// whole ball to its view), the tiles at the front are the flat picture's visible cells
// after the move, and where no tile moves the picture stays.
TEST(Ball3dMotion, EveryMoveUnderEveryViewEndsAsTheFlatPictureShowsIt)
{
    const CameraPose camera = CameraPose::front();
    for (BallOp move = firstMove; move <= lastMove; ++move)
        for (int view = 0; view < viewCount; ++view) {
            SCOPED_TRACE(label(move, view));
            BallState ball;
            ball.cells = numberedCells();
            ball.performOp(move);
            BallView flat;
            flat.cells = ball.cells;
            flat.viewOffset = isFlip(move) ? viewOffsetForMove(move) : view;

            const BallMotion motion{view, turnBetween(view, flat.viewOffset), move};
            Scene scene;
            scene.cells = numberedCells();
            scene.pose = motion.at(1);
            for (int row = 0; row < rowCount; ++row)
                for (int visible = 0; visible < visibleColumnCount; ++visible) {
                    const int shown = scene.cellShownAt(visiblePlace(row, visible, camera), camera);
                    EXPECT_EQ(scene.cells[shown], flat.cells[cellIndex(row, flat.modelColumn(visible))])
                        << "row " << row << " visible column " << visible;
                }
        }
}

// The marked rows are the rows whose tiles move, their arrow points the way the visible
// tiles travel; a flip's arc stands on the side of the half whose cells change, the side
// where the flat picture draws its own arc.
TEST(Ball3dMotion, TheMarkedRowOrHalfIsTheOneThatMoves)
{
    const CameraPose camera = CameraPose::front();
    for (BallOp move = firstMove; move <= lastMove; ++move)
        for (int view = 0; view < viewCount; ++view) {
            SCOPED_TRACE(label(move, view));
            BallState ball;
            ball.cells = numberedCells();
            ball.performOp(move);
            const MoveMark mark = markOf(move);
            unsigned changedRows = 0;
            unsigned changedColumns = 0;
            for (int cell = 0; cell < cellCount; ++cell)
                if (ball.cells[cell] != cell) {
                    changedRows |= 1u << (cell / columnCount);
                    changedColumns |= 1u << (cell % columnCount);
                }
            for (int cell = 0; cell < cellCount; ++cell)
                EXPECT_EQ((movingCells(move) >> cell & 1u) != 0, ball.cells[cell] != cell) << "cell " << cell;

            const int shownView = isFlip(move) ? viewOffsetForMove(move) : view;
            const Frame frame = frameOf(Scene::still(numberedCells(), shownView, mark), camera, squareView);
            if (!isFlip(move)) {
                EXPECT_EQ(mark.rows, changedRows);
                BallView before;
                before.viewOffset = view;
                const int row = std::countr_zero(mark.rows);
                // The tile of visible column 1 lands in column 1 + direction.
                const BallColor travelling = before.modelColumn(1) + row * columnCount;
                EXPECT_EQ(ball.cells[cellIndex(row, before.modelColumn(1 + mark.direction))], travelling);
                ASSERT_EQ(frame.marks.size(), static_cast<std::size_t>(std::popcount(mark.rows)));
                for (const FrameStroke& arrow : frame.marks) {
                    EXPECT_EQ(arrow.headAtEnd, mark.direction > 0);
                    EXPECT_EQ(arrow.headAtStart, mark.direction < 0);
                    EXPECT_GT(arrow.points.back().x, arrow.points.front().x) << "drawn left to right";
                }
                continue;
            }
            EXPECT_EQ(mark.rows, 0u);
            EXPECT_EQ(flipColumns(mark.flipAxis), changedColumns);
            const FlipMarkSides flat = flipMarkSides(turnedVisibleColumns(move, shownView));
            ASSERT_NE(flat.left, flat.right);
            ASSERT_FALSE(frame.marks.empty());
            for (const FrameStroke& arc : frame.marks)
                for (const ScreenPoint& point : arc.points)
                    EXPECT_EQ(point.x < frame.centre.x, flat.left);
        }
}

// A click at the projected middle of a tile that faces the person picks that tile: at
// the front under every view, and after drags that look from the side, above and below.
TEST(Ball3dPicking, AClickOnAVisibleTileSelectsIt)
{
    const CameraPose poses[] = {CameraPose::front(), CameraPose::front().dragged(120, -40, squareView.discRadius()),
                                CameraPose::front().dragged(-300, 200, squareView.discRadius()),
                                CameraPose::front().dragged(60, -500, squareView.discRadius())};
    for (const CameraPose& camera : poses)
        for (int view = 0; view < viewCount; ++view) {
            SCOPED_TRACE("yaw " + std::to_string(camera.yaw) + " pitch " + std::to_string(camera.pitch) + " view "
                         + std::to_string(view));
            const Scene scene = Scene::still(numberedCells(), view);
            int picked = 0;
            for (int cell = 0; cell < cellCount; ++cell) {
                const Vec3 centre = scene.cellRotation(cell, camera)
                    * tileCentre(cell / columnCount, cell % columnCount);
                if (!squareView.faces(centre))
                    continue;
                EXPECT_EQ(scene.cellAt(squareView.project(centre), camera, squareView), cell);
                ++picked;
            }
            EXPECT_GE(picked, 12);
        }
    const Scene scene = Scene::still(numberedCells(), 4);
    EXPECT_EQ(scene.cellAt({5, 5}, CameraPose::front(), squareView), std::nullopt) << "a corner is off the ball";
}

// The steps of a playback as the window shows them: each still in the view the step
// starts from, a flip's whole-ball turn to its view announced with it.
std::vector<Shown> stepsOf(const SolutionPlayback& playback, int startView)
{
    std::vector<Shown> steps;
    int held = startView;
    for (int step = 0; step <= playback.stepCount; ++step) {
        Shown shown;
        shown.cells = playback.stepStates[step].cells;
        shown.viewOffset = held;
        shown.playback = 7;
        shown.step = step;
        if (step < playback.stepCount) {
            shown.nextMove = parseOp(playback.solutionText, step);
            if (isFlip(shown.nextMove)) {
                shown.turnColumns = turnBetween(held, viewOffsetForMove(shown.nextMove));
                held = viewOffsetForMove(shown.nextMove);
            }
        }
        steps.push_back(shown);
    }
    return steps;
}

// Turns and flips of every kind, flips under views that need turns both ways.
const char mixedSolution[] = "A_TV3.A_TL1.A_TV1.A_TRL.A_TV0.A_TV2.A_TLU.A_TR3.A_TV3.";

// The frames a person sees, marks aside, compared tile by tile at the middle of every
// tile that faces them, and pixel by pixel at a small size.
void expectSamePicture(Scene seen, Scene expected, const std::string& what)
{
    seen.mark = {};
    expected.mark = {};
    const CameraPose camera = CameraPose::front();
    for (int cell = 0; cell < cellCount; ++cell) {
        const Vec3 place = expected.cellRotation(cell, camera) * tileCentre(cell / columnCount, cell % columnCount);
        if (squareView.faces(place)) {
            EXPECT_EQ(seen.cells[seen.cellShownAt(place, camera)], expected.cells[cell]) << what << ", cell " << cell;
        }
    }
    const Projection small(120, 120);
    const Frame a = frameOf(seen, camera, small);
    const Frame b = frameOf(expected, camera, small);
    Renderer renderer;
    const QImage left = renderer.render(a, QSize(120, 120), Qt::white);
    const QImage right = renderer.render(b, QSize(120, 120), Qt::white);
    int differing = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++differing;
        }
    EXPECT_LE(differing, 20) << what;
}

// Forward, each step's motion ends on the next step's still picture (marks aside, which
// belong to the step shown); back, the motion played backwards ends on the earlier one.
TEST(Ball3dMotion, AnimationsEndOnTheStillPictures)
{
    const SolutionPlayback playback = playbackOfSolution(numberedCells(), mixedSolution);
    ASSERT_EQ(playback.stepCount, 9);
    const std::vector<Shown> steps = stepsOf(playback, 4);
    for (int step = 0; step < playback.stepCount; ++step) {
        SCOPED_TRACE(step);
        const BallMotion motion = motionAfter(steps[step]);
        Scene moved;
        moved.cells = steps[step].cells;
        moved.pose = motion.at(1);
        expectSamePicture(moved, stillOf(steps[step + 1]), "forward");

        moved.pose = motion.at(0);
        expectSamePicture(moved, stillOf(steps[step]), "back");
    }
}

TEST(Ball3dPlayer, StepsAnimateAndAKeyDuringAnAnimationLandsOnTheNextStepAtOnce)
{
    const SolutionPlayback playback = playbackOfSolution(numberedCells(), mixedSolution);
    const std::vector<Shown> steps = stepsOf(playback, 4);
    Player player;
    player.show(steps[0], 0);
    EXPECT_FALSE(player.animating(0)) << "the first picture is shown at once";

    // Step 0 is a flip after a turn: two parts.
    player.show(steps[1], 1000);
    const double flipWithTurn = 2 * Player::partMs;
    EXPECT_TRUE(player.animating(1000 + flipWithTurn - 1));
    EXPECT_FALSE(player.animating(1000 + flipWithTurn));
    EXPECT_NE(player.sceneAt(1000 + Player::partMs / 2).pose.ballYaw, viewYaw(steps[0].viewOffset)) << "turning";

    // Halfway through the next motion, a step forward: the motion of the step after starts
    // at once from its still picture.
    player.show(steps[2], 3000);
    ASSERT_TRUE(player.animating(3000 + Player::partMs / 2));
    player.show(steps[3], 3000 + Player::partMs / 2);
    const Scene landed = player.sceneAt(3000 + Player::partMs / 2);
    EXPECT_EQ(landed.mark, markOf(steps[2].nextMove));
    expectSamePicture(landed, stillOf(steps[2]), "landed");
    EXPECT_TRUE(player.animating(3000 + Player::partMs / 2 + 1));

    // Back one step: the same motion backwards, from the later picture.
    player.finish();
    player.show(steps[2], 5000);
    ASSERT_TRUE(player.animating(5001));
    expectSamePicture(player.sceneAt(5000), stillOf(steps[3]), "back from");

    // A jump of several steps, another playback, or animation switched off: no motion.
    player.show(steps[6], 6000);
    EXPECT_FALSE(player.animating(6001));
    Shown other = steps[7];
    other.playback = 8;
    player.show(other, 7000);
    EXPECT_FALSE(player.animating(7001));
    player.show(steps[6], 8000);
    player.setAnimated(false);
    player.show(steps[7], 9000);
    EXPECT_FALSE(player.animating(9001));
    EXPECT_EQ(player.sceneAt(9001).cells, steps[7].cells);
}

} // namespace
