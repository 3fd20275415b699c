// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Entry of a ball, then playback of its solution.
enum class DialogMode { entry, playback };
