// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trackbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace platform {

namespace {

// The keys that step the slider, with the action each one takes. Up and Page Up lower
// the position like Left does, whatever Qt's own slider would do with them.
struct KeyAction {
    int key;
    QAbstractSlider::SliderAction action;
};

constexpr KeyAction keyActions[] = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},  {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},  {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

const KeyAction* findKey(int key)
{
    for (const KeyAction& entry : keyActions)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

} // namespace

Trackbar::Trackbar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setSingleStep(1);
    setPageStep(1);
    setTickPosition(QSlider::TicksBothSides);
    setTickInterval(1);
    connect(this, &QAbstractSlider::actionTriggered, this, &Trackbar::onAction);
}

void Trackbar::setRange(int minimum, int maximum, bool redraw)
{
    QSlider::setRange(minimum, maximum);
    if (redraw)
        repaint();
}

void Trackbar::setPosition(int position, bool redraw)
{
    setValue(position);
    if (redraw)
        repaint();
}

void Trackbar::onAction(int action)
{
    const int position = sliderPosition();
    switch (action) {
    case SliderSingleStepSub: Q_EMIT notified(TB_LINEUP, position); break;
    case SliderSingleStepAdd: Q_EMIT notified(TB_LINEDOWN, position); break;
    case SliderPageStepSub: Q_EMIT notified(TB_PAGEUP, position); break;
    case SliderPageStepAdd: Q_EMIT notified(TB_PAGEDOWN, position); break;
    case SliderToMinimum: Q_EMIT notified(TB_TOP, position); break;
    case SliderToMaximum: Q_EMIT notified(TB_BOTTOM, position); break;
    case SliderMove: Q_EMIT notified(TB_THUMBTRACK, position); break;
    default: break;
    }
}

void Trackbar::keyPressEvent(QKeyEvent* event)
{
    const KeyAction* entry = findKey(event->key());
    if (!entry || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QSlider::keyPressEvent(event);
        return;
    }
    triggerAction(entry->action);
    event->accept();
}

void Trackbar::keyReleaseEvent(QKeyEvent* event)
{
    if (findKey(event->key()) && !event->isAutoRepeat()) {
        Q_EMIT notified(TB_ENDTRACK, sliderPosition());
        event->accept();
        return;
    }
    QSlider::keyReleaseEvent(event);
}

void Trackbar::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dragging = isSliderDown();
    QSlider::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (dragging)
        Q_EMIT notified(TB_THUMBPOSITION, sliderPosition());
    Q_EMIT notified(TB_ENDTRACK, sliderPosition());
}

void Trackbar::wheelEvent(QWheelEvent* event)
{
    const int before = sliderPosition();
    QSlider::wheelEvent(event);
    if (sliderPosition() != before)
        Q_EMIT notified(TB_ENDTRACK, sliderPosition());
}

} // namespace platform
