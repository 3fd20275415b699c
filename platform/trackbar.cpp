// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/trackbar.h"

#include <QKeyEvent>

namespace platform {

namespace {

// The keys that step the slider, with the action each one takes.
struct KeyAction {
    int key;
    QAbstractSlider::SliderAction action;
};

// Up pairs with Left and lowers the value, Down pairs with Right and raises it. A key missing here
// falls through to QSlider's own handling.
constexpr KeyAction keyActions[] = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},  {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},  {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

// The result points into the constant table, so it stays valid; nullptr means the key is not
// listed.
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
    // With a page of 1, Page Up moves as far as Left: from 5 to 4.
    setPageStep(1);
    setTickPosition(QSlider::TicksBothSides);
    setTickInterval(1);
}

void Trackbar::keyPressEvent(QKeyEvent* event)
{
    const KeyAction* entry = findKey(event->key());
    // Ctrl or Alt combinations go to the base class, while Shift does not prevent the table's
    // action.
    if (!entry || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QSlider::keyPressEvent(event);
        return;
    }
    // triggerAction() keeps the value within the slider's range.
    triggerAction(entry->action);
    event->accept();
}

} // namespace platform
