// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"

#include <QString>

// What a screen reader says of a control, and its tooltip.
struct ControlName {
    QString name;
    QString toolTip;
};

// By the colour: "Gelb", "Orange", "Rot", "Lila", "Hellblau", "Dunkelblau", "Hellgrün",
// "Dunkelgrün" for the codes 0 to 7.
ControlName colorButtonName(BallColor code);

// The arrow buttons by what they do: move the cell cursor in entry mode, step through
// the solution in playback.
ControlName stepBackName(bool playback);
ControlName stepForwardName(bool playback);

// The picture in entry mode: the cursor's cell (rows and columns counted from 1, as seen)
// and its colour, "leer" for a cell not entered.
QString cursorCellDescription(int row, int visibleColumn, BallColor code);

// The controls whose names do not change: "Beenden", the slider, the solve commands,
// "Anhalten", "Reset", the test button; the busy label and the step line get a tooltip
// here and are named by their text. Empty for any other id.
ControlName fixedControlName(int id);

// The picture, by its name; its description follows what it shows.
QString pictureName();
