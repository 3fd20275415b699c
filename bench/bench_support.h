// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ball_samples.h"

#include <ctime>

// Processor time of this process in seconds: the measure for "one core" on a shared machine.
inline double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}
