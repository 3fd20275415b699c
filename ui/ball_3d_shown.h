// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ball_3d_player.h"
#include "ui/entry/entry_cursor.h"

#include <QString>

class BallView;
struct DialogState;
class PlaybackGuide;

// What the dialog's picture shows now, for the 3-D view, and what a screen reader says
// of it: in playback the guide's step, its whole-ball turn before a flip and its words.
ball3d::Shown shownOf(const DialogState& state, const BallView& view, const PlaybackGuide& guide);
QString shownDescription(const DialogState& state, const BallView& view, const PlaybackGuide& guide);

// The cursor's place for a cell clicked in the 3-D view: under the present view if it
// shows the cell, else under the nearest view of the slider that does.
EntryPlace entryPlaceOf(int cell, int viewOffset);
