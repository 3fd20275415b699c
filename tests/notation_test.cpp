// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/notation.h"

#include <gtest/gtest.h>

namespace {

TEST(NotationTest, TokensAndTexts)
{
    // In the order of the codes, which start at 1: A_TLU is 1 and stands at tokens[0], A_TR3 is 16
    // and stands at tokens[15].
    const char* tokens[] = {"A_TLU", "A_TLL", "A_TRU", "A_TRL", "A_TV0", "A_TV1", "A_TV2", "A_TV3",
                            "A_TL0", "A_TL1", "A_TL2", "A_TL3", "A_TR0", "A_TR1", "A_TR2", "A_TR3"};
    for (BallOp op = firstMove; op <= lastMove; ++op) {
        SCOPED_TRACE(op);
        EXPECT_EQ(opName(op), tokens[op - 1]);
        EXPECT_EQ(parseOp(opName(op) + ".", 0), op);
        EXPECT_EQ(opText(op).back(), '\n');
    }
    EXPECT_EQ(opText(A_TLU), "obere beide nach links\n");
    EXPECT_EQ(opText(A_TV1), "vertikal ( \\ )\n");
    EXPECT_EQ(opText(A_TR3), "unterste Zeile nach rechts\n");
    EXPECT_EQ(opText(A_TL1), "Zeile 2 nach links\n");
    // Codes outside the moves share the name A_NUL, but opText tells 17 from the rest.
    for (BallOp op : {0, 17, 18, -5})
        EXPECT_EQ(opName(op), "A_NUL");
    EXPECT_EQ(opText(17), "A_NUL\n");
    EXPECT_EQ(opText(0), "xxxxxxx\n");
    EXPECT_EQ(opText(18), "xxxxxxx\n");
    // The way back is not exact here: 0 is named A_NUL, and that token reads as 17.
    EXPECT_EQ(parseOp(opName(0) + ".", 0), A_NUL);
}

TEST(NotationTest, ParseOpCases)
{
    struct Case {
        const char* name;
        std::string text;
        int index;
        BallOp expected;
    };
    // Entry n starts at character 6 * n, whatever separator stands before it, and needs five
    // characters. "A_TLU.A_T" has three left at index 1, so the answer is 0. For the huge index 6
    // * n no longer fits 32 bits.
    const Case cases[] = {
        {"first of two", "A_TLU.A_TV0.", 0, A_TLU},
        {"second of two", "A_TLU.A_TV0.", 1, A_TV0},
        {"beyond the end", "A_TLU.A_TV0.", 2, 0},
        {"empty text", "", 0, 0},
        {"empty text, far index", "", 7, 0},
        {"lower case", "a_tlu.", 0, 0},
        {"no full stop", "A_TLU", 0, A_TLU},
        {"four characters", "A_TL", 0, 0},
        {"other separator", "A_TLU;A_TRU.", 0, A_TLU},
        {"after other separator", "A_TLU;A_TRU.", 1, A_TRU},
        {"negative index", "A_TLU.", -1, 0},
        {"huge index", "A_TLU.", 2147483647, 0},
        {"short tail", "A_TLU.A_T", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseOp(c.text, c.index), c.expected);
    }
}

} // namespace
