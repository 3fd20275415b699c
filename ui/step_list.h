// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solve/playback_guide.h"

#include <QListWidget>

// The list of a solution's steps beside the picture: every step numbered with its words,
// the current one highlighted and kept in view, "Gelöst!" as the last entry. A click on an
// entry asks for that step.
class StepList : public QListWidget {
    Q_OBJECT

public:
    explicit StepList(QWidget* parent);

    // Fills the list from the guide (when the words changed) and marks its current step.
    void showGuide(const PlaybackGuide& guide);

Q_SIGNALS:
    void stepChosen(int step);
};

// The window menu's item that hides the list while it is wanted, and shows it again.
QString stepListToggleText(bool wanted);

// Whether the user wants the list, kept in the user's settings across runs.
bool stepListWantedSetting();
void keepStepListWanted(bool wanted);
