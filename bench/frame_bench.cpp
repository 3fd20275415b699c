// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the 3-D view at 600 x 600 pixels: projection of the tiles and marks, then
// painting and light. Animation at 60 frames per second leaves 16 ms; the goal is 8 ms on
// one core (run it under taskset -c 0).
#include "model/ball_state.h"
#include "ui/ball_3d_frame.h"
#include "ui/ball_3d_renderer.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

namespace {

constexpr int side = 600;

BallCells scrambled()
{
    BallState ball;
    for (BallOp op : {A_TV1, A_TL2, A_TV3, A_TRU, A_TV0, A_TL1, A_TV2, A_TLL})
        ball.performOp(op);
    return ball.cells;
}

void BM_Frame(benchmark::State& state, ball3d::Scene scene, ball3d::CameraPose camera)
{
    const ball3d::Projection projection(side, side);
    ball3d::Renderer renderer;
    QImage image(side, side, QImage::Format_RGB32);
    const QColor background(239, 239, 239);
    for (auto _ : state) {
        renderer.paint(image, ball3d::frameOf(scene, camera, projection), background);
        benchmark::DoNotOptimize(image.constBits());
    }
}

ball3d::Scene halfway(BallOp move, int turnColumns)
{
    ball3d::Scene scene = ball3d::Scene::still(scrambled(), 2, ball3d::markOf(move));
    scene.pose = ball3d::BallMotion{2, turnColumns, move}.at(0.75);
    return scene;
}

BENCHMARK_CAPTURE(BM_Frame, still_with_flip_mark, ball3d::Scene::still(scrambled(), 2, ball3d::markOf(A_TV0)),
                  ball3d::CameraPose::front())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, entry_with_cursor, ball3d::Scene::still(scrambled(), 4, {}, 9), ball3d::CameraPose::front())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, flip_turning, halfway(A_TV2, 1), ball3d::CameraPose::front())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, two_rows_turning_seen_from_below, halfway(A_TLU, 0), ball3d::CameraPose{35, -40})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
