// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of playback: the step line and its words, the busy label and the names of the controls.
#include "model/notation.h"
#include "solve/playback_guide.h"
#include "solve/visible_columns.h"
#include "ui/busy_text.h"
#include "ui/control_names.h"
#include "ui/words/step_words.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// The words say what the picture shows: a turn built from turnRowLeft moves the visible
// tiles to the right, as its arrows point; a flip names the half beside the red arc and,
// when the view turns for it, the whole-ball turn first.
TEST(StepLineTest, NamesTheNextMoveAndSaysSolvedAtTheEnd)
{
    // The moves are written by hand and played from the solved ball, so the test needs no search
    // and knows each line beforehand.
    PlaybackGuide guide(playbackOfSolution(BallState().cells, "A_TLU.A_TV1.A_TR3."), initialViewOffset);
    const char* lines[] = {
        "Zug 1 von 3: obere beide nach rechts",
        "Zug 2 von 3: Ball um 3 Spalten nach links drehen, dann linke Hälfte umdrehen",
        "Zug 3 von 3: unterste Zeile nach links",
        "Gelöst!",
    };
    // Three moves have four positions, and the last one has no next move to name. The flip's turn
    // is counted from the first view, since the row turn before it leaves the view alone.
    for (int step = 0; step <= 3; ++step) {
        EXPECT_EQ(stepLineText(guide), QString::fromUtf8(lines[step])) << step;
        guide.stepForward();
    }
}

TEST(StepLineTest, SolvedBallWithNoMovesAndUnreadableMoves)
{
    EXPECT_EQ(stepLineText(PlaybackGuide(playbackOfSolution(BallState().cells, ""), 4)), QString::fromUtf8("Gelöst!"));
    // A guide without any solution also reads as solved: with no next move there is nothing else
    // to say.
    EXPECT_EQ(stepLineText(PlaybackGuide()), QString::fromUtf8("Gelöst!"));
    // A move that cannot be read still counts as a step, so the line keeps its numbering and shows
    // the filler in place of the words.
    EXPECT_EQ(stepLineText(PlaybackGuide(playbackOfSolution(BallState().cells, "A_XYZ."), 4)),
              QString("Zug 1 von 1: xxxxxxx"));
}

// Every move's words from the window's first view, written out.
TEST(StepWordsTest, EveryMoveFromTheFirstView)
{
    // The entries stand in the order of the move values, and the loop below reads them at move -
    // firstMove. A new or reordered move needs its entry here, or the index names the wrong words
    // or runs past the end. One column takes the singular, "1 Spalte".
    const char* words[] = {
        "obere beide nach rechts",
        "untere beide nach rechts",
        "obere beide nach links",
        "untere beide nach links",
        "Ball um 2 Spalten nach links drehen, dann linke Hälfte umdrehen",
        "Ball um 3 Spalten nach links drehen, dann linke Hälfte umdrehen",
        "Ball um 4 Spalten nach links drehen, dann linke Hälfte umdrehen",
        "Ball um 1 Spalte nach links drehen, dann rechte Hälfte umdrehen",
        "oberste Zeile nach rechts",
        "Zeile 2 nach rechts",
        "Zeile 3 nach rechts",
        "unterste Zeile nach rechts",
        "oberste Zeile nach links",
        "Zeile 2 nach links",
        "Zeile 3 nach links",
        "unterste Zeile nach links",
    };
    for (BallOp move = firstMove; move <= lastMove; ++move) {
        // Each move gets a guide of its own, so no earlier flip has turned the view and the
        // columns are always counted from initialViewOffset. The full stop ends the move in the
        // solution text.
        const PlaybackGuide guide(playbackOfSolution(BallState().cells, opName(move) + "."), initialViewOffset);
        EXPECT_EQ(stepWords(guide.step(0)), QString::fromUtf8(words[move - firstMove])) << move;
        // The list counts from 1, so step 0 becomes "1. ".
        EXPECT_EQ(stepListEntry(guide.step(0)), QString::fromUtf8("1. ") + QString::fromUtf8(words[move - firstMove]));
    }
    EXPECT_EQ(ballTurnWords({}), QString());
}

TEST(BusyLabelTest, SaysWhatRunsAndForHowLong)
{
    // Time is cut to whole seconds, not rounded: 59999 ms reads 0:59. Hours appear only when there
    // are some, and the minutes then take two digits, as in 3:04:05. Any percentage other than
    // noTablePercent replaces the time, and 0 and 100 count as percentages too.
    const struct {
        SearchKind kind;
        std::chrono::milliseconds elapsed;
        int percent;
        const char* text;
    } cases[] = {
        {SearchKind::solve, 0ms, noTablePercent, "Lösung 0:00"},
        {SearchKind::solve, 59999ms, noTablePercent, "Lösung 0:59"},
        {SearchKind::solve, 125s, noTablePercent, "Lösung 2:05"},
        {SearchKind::solve, 3h + 4min + 5s, noTablePercent, "Lösung 3:04:05"},
        {SearchKind::shortSolve, 1500ms, noTablePercent, "Kurze Lösung 0:01"},
        {SearchKind::shortSolve, 7s, 0, "Tabellen vorbereiten (einmalig) 0 %"},
        {SearchKind::shortSolve, 7s, 42, "Tabellen vorbereiten (einmalig) 42 %"},
        {SearchKind::shortestSolve, 61s, noTablePercent, "Kürzeste Lösung 1:01"},
        {SearchKind::shortestSolve, 7s, 100, "Tabellen vorbereiten (einmalig) 100 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(busyLabelText(c.kind, c.elapsed, c.percent), QString::fromUtf8(c.text));
}

// The label has one line, 71 dialog units (106 pixels) wide, in the dialog's font; the
// proof's and the table build's texts take two (the dialog may set them a little smaller).
TEST(BusyLabelTest, TextsFitTheLabel)
{
    QFont font(QStringLiteral("Sans Serif"));
    // Lets Qt choose another sans serif face where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    const QFontMetrics metrics(font);
    // The longest times with a single leading digit. The limit of 102 leaves 4 of the label's 106
    // pixels free.
    for (const QString& text :
         {busyLabelText(SearchKind::solve, 9h + 59min + 59s), busyLabelText(SearchKind::shortSolve, 9min + 59s)})
        EXPECT_LE(metrics.horizontalAdvance(text), 102) << text.toStdString();
    font.setPointSizeF(7);
    const QFontMetrics smaller(font);
    // One line is measured with the same font, width and flags as the wrapped texts, so that twice
    // its height is a fair limit for two lines. The height of 1000 only gives the text room.
    const int oneLine = smaller.boundingRect(QRect(0, 0, 102, 1000), Qt::TextWordWrap, QStringLiteral("Tabellen"))
                            .height();
    for (const QString& text :
         {busyLabelText(SearchKind::shortestSolve, 9min + 59s), busyLabelText(SearchKind::shortSolve, 0ms, 100)}) {
        const QRect twoLines = smaller.boundingRect(QRect(0, 0, 102, 1000), Qt::TextWordWrap, text);
        // Wrapping breaks between words only, so a single word that is too long would show up as
        // excess width and not as another line.
        EXPECT_LE(twoLines.width(), 102) << text.toStdString();
        EXPECT_LE(twoLines.height(), 2 * oneLine) << text.toStdString();
    }
}

TEST(ControlNameTest, ColoursByTheirGermanNames)
{
    // The index is the colour code, so the order matters: code 5 is "Dunkelblau", which the cursor
    // description below relies on as well.
    const char* names[] = {"Gelb", "Orange", "Rot", "Lila", "Hellblau", "Dunkelblau", "Hellgrün", "Dunkelgrün"};
    for (BallColor code = 0; code < colorCount; ++code) {
        EXPECT_EQ(colorButtonName(code).name, QString::fromUtf8(names[code]));
        EXPECT_TRUE(colorButtonName(code).toolTip.contains(QString::fromUtf8(names[code])));
    }
    // Rows and columns count from 0 in the code and from 1 in the text: row 3, column 0 reads
    // "Zeile 4, Spalte 1". A cell not entered yet is called "leer".
    EXPECT_EQ(cursorCellDescription(3, 0, notEntered), QString("Ball, Cursor in Zeile 4, Spalte 1: leer"));
    EXPECT_EQ(cursorCellDescription(0, 2, 5), QString("Ball, Cursor in Zeile 1, Spalte 3: Dunkelblau"));
}

TEST(ControlNameTest, ArrowButtonsByWhatTheyDo)
{
    // The same two buttons serve both modes, and the flag picks the name: they move the cursor
    // between cells in entry and step through the moves in playback.
    EXPECT_EQ(stepBackName(false).name, QString("Vorige Zelle"));
    EXPECT_EQ(stepForwardName(false).name, QString::fromUtf8("Nächste Zelle"));
    EXPECT_EQ(stepBackName(true).name, QString::fromUtf8("Zug zurück"));
    EXPECT_EQ(stepForwardName(true).name, QString::fromUtf8("Nächster Zug"));
    for (bool playback : {false, true})
        for (const ControlName& name : {stepBackName(playback), stepForwardName(playback)})
            EXPECT_FALSE(name.toolTip.isEmpty());
}

} // namespace
