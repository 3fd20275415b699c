// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ball_3d_camera.h"
#include "ui/ball_3d_player.h"
#include "ui/ball_3d_renderer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <optional>

// The ball in 3-D: paints the player's scene and routes the mouse. A drag turns the
// person's view of the ball, a click on a tile reports its cell, a double click or Home
// turns back to the front.
class Ball3dView : public QWidget {
    Q_OBJECT

public:
    explicit Ball3dView(QWidget* parent = nullptr);

    // The window's picture changed: a step forward or back is animated.
    void follow(const ball3d::Shown& shown);
    void setAnimated(bool animated);
    bool animated() const { return player_.animated(); }
    bool animating() const;

    const ball3d::CameraPose& camera() const { return camera_; }
    void turnToFront();
    // What the view shows now, and where, in the widget's own coordinates.
    ball3d::Scene sceneNow() const;
    ball3d::Projection projection() const;

Q_SIGNALS:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double nowMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    void startTicking();

    ball3d::Player player_;
    ball3d::Renderer renderer_;
    ball3d::CameraPose camera_;
    QImage frame_;
    QElapsedTimer clock_;
    QTimer ticker_;
    std::optional<QPointF> pressedAt_;
    QPointF lastDragAt_;
    bool dragging_ = false;
};
