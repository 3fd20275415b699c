// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/configuration_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ConfigurationCheckTest, SolvedAndScrambledPositionsPass)
{
    BallState state;
    EXPECT_TRUE(checkConfiguration(state.cells));
    for (BallOp op : {A_TV2, A_TL1, A_TLU, A_TV0, A_TR3, A_TV3, A_TLL}) {
        state.performOp(op);
        EXPECT_TRUE(checkConfiguration(state.cells));
    }
}

TEST(ConfigurationCheckTest, Rejections)
{
    BallCells empty;
    empty.fill(notEntered);
    EXPECT_FALSE(checkConfiguration(empty));

    BallCells oneMissing = BallState().cells;
    oneMissing[cellIndex(2, 5)] = notEntered;
    EXPECT_FALSE(checkConfiguration(oneMissing));

    // A polar tile of colour 1 swapped with an equatorial tile of colour 6: each colour
    // still has four tiles, but three of one in the polar rows.
    BallCells swapped = BallState().cells;
    std::swap(swapped[cellIndex(0, 1)], swapped[cellIndex(1, 6)]);
    EXPECT_FALSE(checkConfiguration(swapped));
    const ColorTileCounts counts = countColorTiles(swapped);
    EXPECT_EQ(counts[1].polar, 1);
    EXPECT_EQ(counts[1].equatorial, 3);
    EXPECT_EQ(counts[6].polar, 3);
    EXPECT_EQ(counts[6].equatorial, 1);

    BallCells outOfRange = BallState().cells;
    outOfRange[0] = -1;
    EXPECT_FALSE(checkConfiguration(outOfRange));
}

// Which colours a person is told about: with every cell entered, each colour that is not
// two and two; with cells still empty, only what filling them cannot mend.
TEST(ConfigurationCheckTest, WrongColoursAndCellsNotEntered)
{
    const BallCells solved = BallState().cells;
    BallCells empty;
    empty.fill(notEntered);
    BallCells swapped = solved;
    std::swap(swapped[cellIndex(0, 1)], swapped[cellIndex(1, 6)]);
    BallCells oneMissing = solved;
    oneMissing[cellIndex(3, 2)] = notEntered;
    BallCells threePolar = empty; // three red tiles in the polar rows, the rest empty
    for (int column : {0, 1, 2})
        threePolar[cellIndex(column == 2 ? 3 : 0, column)] = 2;
    BallCells allOne;
    allOne.fill(5);
    // Polar rows full, colour 0 only once among them: the missing one cannot come from
    // the empty equatorial rows.
    BallCells polarShort = solved;
    polarShort[cellIndex(0, 0)] = 1;
    for (int column = 0; column < columnCount; ++column)
        polarShort[cellIndex(1, column)] = polarShort[cellIndex(2, column)] = notEntered;

    const struct {
        const char* name;
        BallCells cells;
        ColorTileCount notEnteredCells;
        std::vector<BallColor> wrong;
    } cases[] = {
        {"solved", solved, {0, 0}, {}},
        {"empty", empty, {16, 16}, {}},
        {"a polar and an equatorial tile swapped", swapped, {0, 0}, {1, 6}},
        {"one cell missing", oneMissing, {1, 0}, {}},
        {"three of one colour in the polar rows", threePolar, {13, 16}, {2}},
        {"all one colour", allOne, {0, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"a colour short where no cell is empty", polarShort, {0, 16}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColorTileCount notEnteredCells = countNotEntered(c.cells);
        EXPECT_EQ(notEnteredCells.polar, c.notEnteredCells.polar);
        EXPECT_EQ(notEnteredCells.equatorial, c.notEnteredCells.equatorial);
        EXPECT_EQ(wrongColors(c.cells), c.wrong);
        if (notEnteredCells.polar + notEnteredCells.equatorial == 0) {
            EXPECT_EQ(checkConfiguration(c.cells), c.wrong.empty());
        }
    }
}

TEST(ConfigurationCheckTest, OverfullMeansMoreThanTwoInAGroup)
{
    EXPECT_FALSE(isOverfull({2, 2}));
    EXPECT_FALSE(isOverfull({0, 0}));
    EXPECT_TRUE(isOverfull({3, 0}));
    EXPECT_TRUE(isOverfull({1, 3}));
}

} // namespace
