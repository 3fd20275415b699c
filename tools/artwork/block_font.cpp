// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_font.h"

#include <array>

namespace {

// Paints text from a table of dot patterns. drawBlockText finds each character's pattern through
// glyphOf, turns every '#' into a square and moves on by six dots, five for the letter and one for
// the gap. blockTextWidth counts with the same step of six, so the two must change together.
struct Glyph {
    char letter;
    std::array<const char*, 7> rows;
};

constexpr std::array<Glyph, 6> glyphs = {{
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
}};

const Glyph* glyphOf(QChar c)
{
    for (const Glyph& g : glyphs)
        if (c == QLatin1Char(g.letter))
            return &g;
    return nullptr;
}

} // namespace

int blockTextWidth(const QString& text, int scale)
{
    // The gap after the last letter is not counted: two letters at scale 3 give (12 - 1) * 3 = 33
    // pixels.
    return text.isEmpty() ? 0 : (6 * static_cast<int>(text.size()) - 1) * scale;
}

void drawBlockText(QImage& image, int x, int y, const QString& text, int scale, QRgb colour)
{
    for (QChar c : text) {
        if (const Glyph* g = glyphOf(c))
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (g->rows[row][column] == '#')
                        for (int dy = 0; dy < scale; ++dy)
                            for (int dx = 0; dx < scale; ++dx) {
                                const int px = x + column * scale + dx;
                                const int py = y + row * scale + dy;
                                if (image.valid(px, py))
                                    image.setPixel(px, py, colour);
                            }
        // Also reached for a character without a glyph, which leaves a blank as wide as a letter.
        x += 6 * scale;
    }
}
