#include "model/configuration_check.h"

#include <gtest/gtest.h>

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

} // namespace
