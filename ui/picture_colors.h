// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_color.h"

#include <QRgb>

// Colours of the picture's fills. Arrows are held in RGB(0,0,1): apart from the
// boundary black, so a fill takes, yet black to the eye while hidden.
inline constexpr QRgb boundaryBlack = 0x000000;
inline constexpr QRgb hiddenArrowColor = 0x000001;
inline constexpr QRgb shownArrowColor = 0xFF0000;
inline constexpr QRgb cursorFillColor = 0xFF0000;
inline constexpr QRgb cursorRingColor = 0xFFFF00;
inline constexpr int cursorRingWidth = 3;
inline constexpr int cursorRadius = 10;

constexpr QRgb toQRgb(Rgb color)
{
    return (static_cast<QRgb>(color.red) << 16) | (static_cast<QRgb>(color.green) << 8) | static_cast<QRgb>(color.blue);
}
