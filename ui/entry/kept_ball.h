// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/solution_playback.h"
#include "ui/entry/ball_entry.h"

#include <optional>
#include <string>
#include <string_view>

// The solution shown when the ball was kept, and where its playback stood.
struct KeptSolution {
    std::string solutionText;
    int step = 0;
    int startView = BallEntry::startView;

    friend bool operator==(const KeptSolution&, const KeptSolution&) = default;
};

// What the window keeps between runs: the entered ball with its cursor and view, and the
// solution shown, if any.
struct KeptBall {
    BallEntry entry;
    std::optional<KeptSolution> solution;

    friend bool operator==(const KeptBall&, const KeptBall&) = default;
};

// The form of the file, a few lines of text a person can read:
//   globulon-ball 1
//   cells 67034512/45612312/67034570/67034512     ("-" for an empty cell)
//   cursor 0 0 4                                  (row, visible column, view)
//   solution A_TL1.A_TV2.                         (with step and start-view: only while a
//   step 1                                         solution is shown)
//   start-view 4
//   end
inline constexpr int keptBallVersion = 1;
std::string keptBallText(const KeptBall& ball);

enum class KeptBallFault {
    none,
    empty,   // nothing in it
    foreign, // not this program's
    newer,   // written by a later version of the program
    damaged, // cut short or changed: a line missing, unknown or out of range
};

struct KeptBallReading {
    KeptBallFault fault = KeptBallFault::none;
    KeptBall ball;
};

// Reads the form back. A solution must solve the cells it belongs to, or the whole file
// counts as damaged: never a wrong ball or a wrong playback.
KeptBallReading readKeptBall(std::string_view text);

// The playback of a kept solution: the cells replayed by its moves.
SolutionPlayback keptPlayback(const KeptBall& ball);
