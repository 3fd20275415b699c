// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a search gave up. The search does not end the process: it stops and leaves the
// reason in the Solver, and its caller reports the line and decides what follows.
enum class FatalStop {
    none,
    depthTooLarge, // every depth bound up to the largest passed without an improvement
    walkFailed,    // an exception inside the walk, e.g. exhausted memory
};

// The German line that reports the stop; empty for none. The one table of these texts:
// whoever shows one translated looks it up in this translation context.
inline constexpr char fatalStopTextContext[] = "FatalReport";
const char* fatalStopMessage(FatalStop stop);
