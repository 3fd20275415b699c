// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of playback: the step line, the busy label and the names of the controls.
#include "model/notation.h"
#include "ui/busy_text.h"
#include "ui/control_names.h"
#include "ui/step_line.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(StepLineTest, NamesTheNextMoveAndSaysSolvedAtTheEnd)
{
    const std::string solution = "A_TLU.A_TV1.A_TR3.";
    const struct {
        int step;
        const char* line;
    } cases[] = {
        {0, "Zug 1 von 3: obere beide nach links"},
        {1, "Zug 2 von 3: vertikal ( \\ )"},
        {2, "Zug 3 von 3: unterste Zeile nach rechts"},
        {3, "Gelöst!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepLineText(solution, 3, c.step), QString::fromUtf8(c.line)) << c.step;
}

TEST(StepLineTest, SolvedBallWithNoMoves)
{
    EXPECT_EQ(stepLineText("", 0, 0), QString::fromUtf8("Gelöst!"));
}

// The words of every move are its description line without the line feed.
TEST(StepLineTest, MoveWordsAreTheDescriptionLines)
{
    for (BallOp move = firstMove; move <= lastMove; ++move) {
        const std::string line = opText(move);
        EXPECT_EQ(moveDescription(move), QString::fromStdString(line.substr(0, line.size() - 1))) << move;
    }
    EXPECT_EQ(stepLineText("A_XYZ.", 1, 0), QString("Zug 1 von 1: xxxxxxx"));
}

TEST(BusyLabelTest, SaysWhatRunsAndForHowLong)
{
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
        {SearchKind::shortSolve, 7s, 0, "Tabellen 0 %"},
        {SearchKind::shortSolve, 7s, 42, "Tabellen 42 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(busyLabelText(c.kind, c.elapsed, c.percent), QString::fromUtf8(c.text));
}

// The label has one line, 71 dialog units (106 pixels) wide, in the dialog's font.
TEST(BusyLabelTest, TextsFitTheLabel)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    const QFontMetrics metrics(font);
    for (const QString& text : {busyLabelText(SearchKind::solve, 9h + 59min + 59s),
                                busyLabelText(SearchKind::shortSolve, 9min + 59s),
                                busyLabelText(SearchKind::shortSolve, 0ms, 100)})
        EXPECT_LE(metrics.horizontalAdvance(text), 102) << text.toStdString();
}

TEST(ControlNameTest, ColoursByTheirGermanNames)
{
    const char* names[] = {"Gelb", "Orange", "Rot", "Lila", "Hellblau", "Dunkelblau", "Hellgrün", "Dunkelgrün"};
    for (BallColor code = 0; code < colorCount; ++code) {
        EXPECT_EQ(colorButtonName(code).name, QString::fromUtf8(names[code]));
        EXPECT_TRUE(colorButtonName(code).toolTip.contains(QString::fromUtf8(names[code])));
    }
    EXPECT_EQ(cursorCellDescription(3, 0, notEntered), QString("Ball, Cursor in Zeile 4, Spalte 1: leer"));
    EXPECT_EQ(cursorCellDescription(0, 2, 5), QString("Ball, Cursor in Zeile 1, Spalte 3: Dunkelblau"));
}

TEST(ControlNameTest, ArrowButtonsByWhatTheyDo)
{
    EXPECT_EQ(stepBackName(false).name, QString("Vorige Zelle"));
    EXPECT_EQ(stepForwardName(false).name, QString::fromUtf8("Nächste Zelle"));
    EXPECT_EQ(stepBackName(true).name, QString::fromUtf8("Zug zurück"));
    EXPECT_EQ(stepForwardName(true).name, QString::fromUtf8("Nächster Zug"));
    for (bool playback : {false, true})
        for (const ControlName& name : {stepBackName(playback), stepForwardName(playback)})
            EXPECT_FALSE(name.toolTip.isEmpty());
}

} // namespace
