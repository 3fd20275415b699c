// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/entry/kept_ball.h"

#include <QString>

#include <optional>

// The file that keeps the entered ball between runs, in the user's state folder
// ($XDG_STATE_HOME/globulon, else ~/.local/state/globulon). Every change replaces it whole
// (a temporary file renamed over it), so that a crash or a power cut leaves the old or the
// new ball, never half of one. Two windows at once: the last change wins.
class BallKeeper {
public:
    // The standard folder.
    BallKeeper();
    explicit BallKeeper(QString folder);

    static QString standardFolder();
    QString filePath() const;

    struct Start {
        std::optional<KeptBall> ball; // none: start empty
        QString notice;               // one line for the user, or empty
    };
    // Reads the kept ball. A file that cannot be read or is no ball of ours is set aside
    // (renamed to "….bad") and the window starts empty; a folder where nothing can be
    // written says so.
    Start start();
    // Replaces the kept ball. The first write that fails gives a notice; later ones are quiet.
    void keep(const KeptBall& ball);
    // The notice of the first failed write since the last call, or empty.
    QString takeNotice();
    // True while the file holds the ball shown: it was read at start or written since.
    bool holdsBall() const { return holdsBall_; }

private:
    QString cannotKeepNotice() const;

    QString folder_;
    bool failedOnce_ = false;
    bool holdsBall_ = false;
    QString notice_;
};
