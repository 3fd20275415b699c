// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ball_state.h"
#include "ui/invalid_ball_details.h"

#include <gtest/gtest.h>

namespace {

TEST(InvalidBallDetailsTest, SaysWhatIsMissingAndWhichColoursAreWrong)
{
    // The solved ball is the valid start of three cases: each colour twice in the rows 0 and 3 and
    // twice in the rows 1 and 2.
    const BallCells solved = BallState().cells;
    BallCells empty;
    empty.fill(notEntered);
    BallCells swapped = solved; // a polar orange with an equatorial light green
    // The swap keeps four tiles of each colour; what breaks is the split, 1 and 3 for orange, 3
    // and 1 for light green.
    std::swap(swapped[cellIndex(0, 1)], swapped[cellIndex(1, 6)]);
    BallCells threeRed = solved; // three red tiles in the polar rows, one cell left empty
    // Overwrites a dark blue tile: red comes to 3 and 2, dark blue to 1 and 2. The colour that
    // loses its tile to the empty cell gets no line in the expected text.
    threeRed[cellIndex(0, 5)] = 2;
    threeRed[cellIndex(2, 7)] = notEntered;
    BallCells threeEmpty = solved; // a correct ball but for three cells
    threeEmpty[cellIndex(0, 0)] = notEntered;
    threeEmpty[cellIndex(1, 7)] = notEntered;
    threeEmpty[cellIndex(3, 4)] = notEntered;
    // 32 cells of colour 3: two rows of 8 give 16 polar tiles, the other two 16 equatorial ones,
    // and the seven absent colours are listed with 0.
    BallCells allPurple;
    allPurple.fill(3);

    // Closes the text when it has a colour line; the two cases with nothing but empty cells go
    // without it.
    const QString rule = "Jede Farbe gehört zweimal in die Polreihen und zweimal in die Äquatorreihen.";
    const struct {
        const char* name;
        BallCells cells;
        QString details;
    } cases[] = {
        {"nothing entered", empty, "Nicht eingegebene Felder: alle 32"},
        {"empty cells named by row and column from 1", threeEmpty,
         "Nicht eingegebene Felder: 3 (Reihe 1 Spalte 1, Reihe 2 Spalte 8, Reihe 4 Spalte 5)"},
        {"swapped tiles", swapped,
         "Orange: 1 in den Polreihen 1 und 4, 3 in den Äquatorreihen 2 und 3\n"
         "Hellgrün: 3 in den Polreihen 1 und 4, 1 in den Äquatorreihen 2 und 3\n"
             + rule},
        {"one colour too many, one cell empty", threeRed,
         "Nicht eingegebene Felder: 1 (Reihe 3 Spalte 8)\n"
         "Rot: 3 in den Polreihen 1 und 4, 2 in den Äquatorreihen 2 und 3\n"
         "Dunkelblau: 1 in den Polreihen 1 und 4, 2 in den Äquatorreihen 2 und 3\n"
             + rule},
        {"all one colour", allPurple,
         "Gelb: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Orange: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Rot: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Lila: 16 in den Polreihen 1 und 4, 16 in den Äquatorreihen 2 und 3\n"
         "Hellblau: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Dunkelblau: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Hellgrün: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
         "Dunkelgrün: 0 in den Polreihen 1 und 4, 0 in den Äquatorreihen 2 und 3\n"
             + rule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string, which gtest prints as text when the two differ.
        EXPECT_EQ(invalidBallDetails(c.cells).toStdString(), c.details.toStdString());
    }
}

} // namespace
