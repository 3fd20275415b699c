// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ball_color.h"

#include <array>

namespace {

// Maps colour codes to names and display colours through one table indexed by the code, so its
// entries must stay in code order. Both lookups test the code first, because notEntered (8) would
// read past the end.
struct ColorEntry {
    const char* shortName;
    Rgb display;
};

constexpr std::array<ColorEntry, colorCount> colorTable{{
    {"glb", {255, 255, 0}},
    {"org", {255, 180, 0}},
    {"rot", {255, 0, 0}},
    {"lil", {160, 0, 160}},
    {"hbl", {100, 180, 255}},
    {"dbl", {0, 0, 180}},
    {"hgr", {140, 255, 0}},
    {"dgr", {0, 180, 0}},
}};

} // namespace

const char* colorShortName(BallColor code)
{
    return isTileColor(code) ? colorTable[code].shortName : "";
}

Rgb displayColor(BallColor code)
{
    return isTileColor(code) ? colorTable[code].display : Rgb{255, 255, 255};
}
