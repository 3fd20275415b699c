// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/playback_guide.h"

#include <QString>

#include <vector>

// Every word a person reads about a step, from the playback guide's steps, in the user's
// language. Rows count from the top: "oberste Zeile", "Zeile 2", "Zeile 3", "unterste Zeile",
// "obere beide", "untere beide".
QString rowWords(int firstRow, int lastRow);
// "nach links", "nach rechts": the way the visible tiles travel.
QString directionWords(ScreenDirection direction);
// "linke Hälfte umdrehen", "rechte Hälfte umdrehen".
QString flipWords(PictureHalf half);
// "Ball um 1 Spalte nach links drehen, dann "; empty for no turn.
QString ballTurnWords(const WholeBallTurn& turn);
// The whole-ball turn before the move, if any, then the move.
QString stepWords(const GuideStep& step);

// The step line of playback: "Zug k von N: " and the words of the current step's move,
// k counted from 1; "Gelöst!" once no move is left, also for a solution of 0 moves.
QString stepLineText(const PlaybackGuide& guide);
// Above the first step of an answer that was to be the shortest: "Kürzeste Lösung, bewiesen."
// or how many moves any answer has at least.
QString proofLineText(bool proven, int lowerBound);
// An entry of the step list: "k. " and the words, k counted from 1.
QString stepListEntry(const GuideStep& step);
// Every step's entry, each on a line of its own ending in a line feed.
QString stepListText(const std::vector<GuideStep>& steps);
