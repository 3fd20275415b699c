// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/words/step_words.h"

#include "model/notation.h"

#include <QCoreApplication>

// Builds the German wording of steps from small phrases that go through Qt's translation. Phrases
// for rows, directions, halves and ball turns are joined by stepWords() into the text of one move;
// the playback line and the step list both put their numbering in front of that text, so they word
// a step alike. Indices count from 0 inside and from 1 in what is read.
QString rowWords(int firstRow, int lastRow)
{
    if (firstRow != lastRow)
        return firstRow == 0 ? QCoreApplication::translate("StepWords", "obere beide")
                             : QCoreApplication::translate("StepWords", "untere beide");
    switch (firstRow) {
    case 0: return QCoreApplication::translate("StepWords", "oberste Zeile");
    case 1: return QCoreApplication::translate("StepWords", "Zeile 2");
    case 2: return QCoreApplication::translate("StepWords", "Zeile 3");
    default: return QCoreApplication::translate("StepWords", "unterste Zeile");
    }
}

QString directionWords(ScreenDirection direction)
{
    return direction == ScreenDirection::left ? QCoreApplication::translate("StepWords", "nach links")
                                              : QCoreApplication::translate("StepWords", "nach rechts");
}

QString flipWords(PictureHalf half)
{
    return half == PictureHalf::left ? QCoreApplication::translate("StepWords", "linke Hälfte umdrehen")
                                     : QCoreApplication::translate("StepWords", "rechte Hälfte umdrehen");
}

// One column has its own phrases because the noun changes from "Spalte" to "Spalten". Each phrase
// ends in ", dann " so that the flip words can follow directly: 3 columns left and the left half
// give "Ball um 3 Spalten nach links drehen, dann linke Hälfte umdrehen".
QString ballTurnWords(const WholeBallTurn& turn)
{
    if (!turn.any())
        return {};
    const bool left = turn.direction == ScreenDirection::left;
    if (turn.columns == 1)
        return left ? QCoreApplication::translate("StepWords", "Ball um 1 Spalte nach links drehen, dann ")
                    : QCoreApplication::translate("StepWords", "Ball um 1 Spalte nach rechts drehen, dann ");
    const QString pattern = left
        ? QCoreApplication::translate("StepWords", "Ball um %1 Spalten nach links drehen, dann ")
        : QCoreApplication::translate("StepWords", "Ball um %1 Spalten nach rechts drehen, dann ");
    return pattern.arg(turn.columns);
}

QString stepWords(const GuideStep& step)
{
    if (step.isFlip)
        return ballTurnWords(step.ballTurn) + flipWords(step.half);
    // Must come before rowWords(), whose default case would call a negative row "unterste Zeile".
    if (step.firstRow < 0) {
        // No move: what an unreadable entry of the solution says of itself.
        std::string line = opText(step.move);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        return QString::fromStdString(line);
    }
    return QCoreApplication::translate("StepWords", "%1 %2")
        .arg(rowWords(step.firstRow, step.lastRow), directionWords(step.direction));
}

QString stepLineText(const PlaybackGuide& guide)
{
    // Tested first, so that the guide is not asked for a step once no move is left.
    if (guide.atEnd())
        return QCoreApplication::translate("StepLine", "Gelöst!");
    // The numbers are filled in before the step's words are appended, so a percent sign in those
    // words is not taken for a placeholder.
    return QCoreApplication::translate("StepLine", "Zug %1 von %2: ")
               .arg(guide.currentStep() + 1)
               .arg(guide.stepCount())
        + stepWords(guide.step(guide.currentStep()));
}

QString proofLineText(bool proven, int lowerBound)
{
    if (proven)
        return QCoreApplication::translate("StepLine", "Kürzeste Lösung, bewiesen.");
    return QCoreApplication::translate("StepLine", "Nicht bewiesen: mindestens %1 Züge.").arg(lowerBound);
}

QString stepListEntry(const GuideStep& step)
{
    // Both values go into one arg() call, which takes strings only, hence QString::number(); index
    // 0 reads "1. ".
    return QCoreApplication::translate("StepList", "%1. %2").arg(QString::number(step.index + 1), stepWords(step));
}

QString stepListText(const std::vector<GuideStep>& steps)
{
    QString text;
    for (const GuideStep& step : steps)
        text += stepListEntry(step) + QLatin1Char('\n');
    return text;
}
