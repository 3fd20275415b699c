// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace platform {

// Dialog units to pixels at 96 dpi with the base units of the 8-point shell dialog
// font: 4 horizontal units are 6 pixels, 8 vertical units are 13 pixels.
// Qt scales the result by the screen's device-pixel ratio.
constexpr int dialogUnitsToPixelsX(int units)
{
    return (units * 6 + 2) / 4;
}
constexpr int dialogUnitsToPixelsY(int units)
{
    return (units * 13 + 4) / 8;
}

inline QRect dialogUnitsToPixels(int x, int y, int width, int height)
{
    return QRect(dialogUnitsToPixelsX(x), dialogUnitsToPixelsY(y), dialogUnitsToPixelsX(width),
                 dialogUnitsToPixelsY(height));
}

} // namespace platform
