// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>

// Levels at which a walk tells the observer how far it got: often enough for a status
// line, rare enough to cost nothing.
inline constexpr int publishDepth = 3;

// What a running search shows to an observer on another thread. The solver stores
// into it now and then with relaxed writes, never on every move.
struct SearchProgress {
    std::atomic<int> pass{0};
    std::atomic<int> depthLimit{0};
    std::atomic<int> bestQuality{0};
    std::atomic<std::uint64_t> movesTried{0};
};
