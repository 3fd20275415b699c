// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// --short[=SECONDS] and --optimal[=SECONDS] of globulon-solve.
struct ShortRequest {
    enum class Mode { off, shortest, optimal };
    Mode mode = Mode::off;
    double seconds = 0;
    int threads = 0; // of the proof search; 0 for one per processor core

    bool active() const { return mode != Mode::off; }
};

inline constexpr double defaultShortSeconds = 1;
inline constexpr double defaultOptimalSeconds = 60;

// False when arg is neither option. Otherwise fills request, or problem (German) when the
// seconds cannot be read or the other option came first.
bool readShortOption(const std::string& arg, ShortRequest& request, std::string& problem);

inline constexpr int mostThreads = 256;
// --threads=N, the same way.
bool readThreadsOption(const std::string& arg, ShortRequest& request, std::string& problem);
