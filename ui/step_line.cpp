// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/step_line.h"

#include "model/notation.h"

#include <QCoreApplication>

namespace {

// The description lines of moves 1 to 16, listed here so that they can be translated.
constexpr const char* descriptions[] = {
    QT_TRANSLATE_NOOP("MoveDescription", "obere beide nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "untere beide nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "obere beide nach rechts"),
    QT_TRANSLATE_NOOP("MoveDescription", "untere beide nach rechts"),
    QT_TRANSLATE_NOOP("MoveDescription", "vertikal ( | )"),
    QT_TRANSLATE_NOOP("MoveDescription", "vertikal ( \\ )"),
    QT_TRANSLATE_NOOP("MoveDescription", "vertikal ( - )"),
    QT_TRANSLATE_NOOP("MoveDescription", "vertikal ( / )"),
    QT_TRANSLATE_NOOP("MoveDescription", "oberste Zeile nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "Zeile 2 nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "Zeile 3 nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "unterste Zeile nach links"),
    QT_TRANSLATE_NOOP("MoveDescription", "oberste Zeile nach rechts"),
    QT_TRANSLATE_NOOP("MoveDescription", "Zeile 2 nach rechts"),
    QT_TRANSLATE_NOOP("MoveDescription", "Zeile 3 nach rechts"),
    QT_TRANSLATE_NOOP("MoveDescription", "unterste Zeile nach rechts"),
};

} // namespace

// Moves are looked up by their distance from firstMove, so the order of the table must follow the
// numbering of the moves: firstMove + 4 gives "vertikal ( | )". The isMove test keeps other
// operations from indexing outside it.
QString moveDescription(BallOp move)
{
    if (isMove(move))
        return QCoreApplication::translate("MoveDescription", descriptions[move - firstMove]);
    // An operation that is no move has no entry in the table and shows its notation text,
    // untranslated. The empty test comes first because back() on an empty string is undefined.
    std::string line = opText(move);
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return QString::fromStdString(line);
}

QString stepLineText(const std::string& solutionText, int stepCount, int currentStep)
{
    // This must come before parseOp, as no move is left to read at stepCount. With 0 moves, 0 >= 0
    // holds at once.
    if (currentStep >= stepCount)
        return QCoreApplication::translate("StepLine", "Gelöst!");
    // Only the displayed number is shifted: currentStep 0 of 12 reads "Zug 1 von 12: ", while
    // parseOp gets the 0.
    return QCoreApplication::translate("StepLine", "Zug %1 von %2: ")
               .arg(currentStep + 1)
               .arg(stepCount)
           + moveDescription(parseOp(solutionText, currentStep));
}
