// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ball_3d_player.h"

#include <QWidget>

#include <functional>

#include <QPoint>
#include <QRect>
#include <QSize>

class Ball3dView;
class QCheckBox;
class QKeyEvent;

// Where a window of a size stands beside its owner's frame within the screen's room, clear
// of the owner: to the right, left, below or above, the first side where it fits; else
// made smaller (not below the least size) on the side with the most room; else at the
// room's right edge over the owner. Never outside the room.
QRect placeBeside(QRect ownerFrame, QSize size, QRect room, int smallestSide);

// The window of the 3-D view beside the dialog: the ball, and the choice whether moves are
// animated (off when the desktop asks for reduced motion). Keys it does not use itself go
// to the dialog, so that stepping works from here too; Escape closes it.
class Ball3dWindow : public QWidget {
    Q_OBJECT

public:
    explicit Ball3dWindow(QWidget* owner);

    using KeyHandler = std::function<bool(const QKeyEvent&)>;
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // Beside the owner, on its screen.
    void placeBeside(const QWidget& owner);

    // Follows the dialog's picture; the description is what a screen reader says of it.
    void follow(const ball3d::Shown& shown, const QString& description);

    Ball3dView& view() const { return *view_; }
    QCheckBox& animationChoice() const { return *animationChoice_; }

Q_SIGNALS:
    void cellClicked(int cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool onKey(const QKeyEvent& key);

    Ball3dView* view_; // children of this window
    QCheckBox* animationChoice_;
    KeyHandler keyHandler_;
};
