// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_view.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Shows the player's scene in a widget and turns mouse and key input into camera turns or clicked
// cells. follow hands a new picture to the player and starts the ticker, which asks for repaints
// until the animation ends; paintEvent renders whatever the scene is at that moment. The camera
// belongs to the widget and is separate from the scene, so a drag can turn the view while a move
// is running. One clock times both the start of a change and the frames drawn from it.
constexpr int frameMs = 16;
// A press that moves less than this is a click, not a drag.
constexpr double dragThreshold = 4;

} // namespace

Ball3dView::Ball3dView(QWidget* parent) : QWidget(parent)
{
    // Without a focus policy the widget would get no key events, and Home would not work.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 160);
    // paintEvent covers the whole widget with its image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("Ball3dView", "Der Ball in 3-D"));
    setToolTip(
        QCoreApplication::translate("Ball3dView", "Ziehen dreht die Ansicht, Doppelklick oder Pos1 zurück nach vorn"));
    // The clock must run before the first nowMs, since an unstarted QElapsedTimer gives no defined
    // time.
    clock_.start();
    ticker_.setInterval(frameMs);
    connect(&ticker_, &QTimer::timeout, this, [this] {
        // The tick that finds the animation over still asks for a repaint, so the resting position
        // gets drawn.
        if (!player_.animating(nowMs()))
            ticker_.stop();
        update();
    });
}

void Ball3dView::follow(const ball3d::Shown& shown)
{
    // The same picture reported again must not reach the player as a new change.
    if (player_.shown() && *player_.shown() == shown)
        return;
    player_.show(shown, nowMs());
    startTicking();
}

void Ball3dView::setAnimated(bool animated)
{
    player_.setAnimated(animated);
    update();
}

bool Ball3dView::animating() const
{
    return player_.animating(nowMs());
}

void Ball3dView::turnToFront()
{
    camera_ = ball3d::CameraPose::front();
    update();
}

ball3d::Scene Ball3dView::sceneNow() const
{
    return player_.sceneAt(nowMs());
}

ball3d::Projection Ball3dView::projection() const
{
    return {static_cast<double>(width()), static_cast<double>(height())};
}

void Ball3dView::startTicking()
{
    if (player_.animating(nowMs()) && !ticker_.isActive())
        ticker_.start();
    // Also needed when nothing is animated, since no tick would then bring the new picture to the
    // screen.
    update();
}

void Ball3dView::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)));
    if (frame_.size() != pixels)
        frame_ = QImage(pixels, QImage::Format_RGB32);
    // Rendering works in device pixels, unlike projection(), which the mouse code uses in widget
    // units. A width of 420 at ratio 1.5 is drawn with 630 pixels.
    const ball3d::Projection inPixels(pixels.width(), pixels.height());
    renderer_.paint(frame_, ball3d::frameOf(sceneNow(), camera_, inPixels), palette().color(QPalette::Window));
    // With the ratio set, the painter draws the image at the widget's size instead of enlarged.
    frame_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), frame_);
}

void Ball3dView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedAt_ = event->position();
    lastDragAt_ = event->position();
    dragging_ = false;
}

void Ball3dView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPointF moved = event->position() - *pressedAt_;
    if (!dragging_ && std::hypot(moved.x(), moved.y()) < dragThreshold)
        return;
    dragging_ = true;
    // lastDragAt_ is still the press point when the threshold is first passed, so the ball catches
    // up with the whole movement.
    const QPointF step = event->position() - lastDragAt_;
    lastDragAt_ = event->position();
    camera_ = camera_.dragged(step.x(), step.y(), projection().discRadius());
    update();
}

void Ball3dView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedAt_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before the drag test, so that both a click and a drag end the press.
    pressedAt_.reset();
    if (dragging_)
        return;
    const QPointF at = event->position();
    if (const std::optional<int> cell = sceneNow().cellAt({at.x(), at.y()}, camera_, projection()))
        Q_EMIT cellClicked(*cell);
}

void Ball3dView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class would treat this as another press. It is not called, so pressedAt_ stays
    // empty and the second release reports no second click.
    if (event->button() == Qt::LeftButton)
        turnToFront();
}

void Ball3dView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
        turnToFront();
        return;
    }
    QWidget::keyPressEvent(event);
}
