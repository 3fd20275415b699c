// SPDX-License-Identifier: GPL-3.0-or-later
// Keys of the main dialog, wherever the focus is in it: one place routes them by mode.
#include "ui/main_dialog.h"

#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "ui/entry_keys.h"

#include <QKeyEvent>

namespace {

// The slider keeps these while it has the focus.
bool isSliderKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

} // namespace

// Every control of the dialog passes its keys here first, so that a focused button does
// not take the arrows for moving the focus.
bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool sliderOwnKey = watched == viewSlider && isSliderKey(key.key());
        if (!sliderOwnKey && onKey(key))
            return true;
    }
    return Dialog::eventFilter(watched, event);
}

void MainDialog::keyPressEvent(QKeyEvent* event)
{
    if (onKey(*event))
        return;
    Dialog::keyPressEvent(event);
}

bool MainDialog::onKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && modifiers == Qt::ControlModifier) {
        if (canEnterCells())
            onShortSolve();
        return true;
    }
    if (enter && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (canEnterCells())
            onSolve();
        return true;
    }
    if (key.key() == Qt::Key_F6 && modifiers == Qt::NoModifier) {
        if (canEnterCells())
            onShortestSolve();
        return true;
    }
    if (key.key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
        onHelp();
        return true;
    }
    // Ctrl+Y beside Ctrl+Shift+Z: both are usual for redo.
    if (key.matches(QKeySequence::Redo)
        || (key.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key.key() == Qt::Key_Y && modifiers == Qt::ControlModifier)) {
        onRedo();
        return true;
    }
    if (key.matches(QKeySequence::Undo)) {
        onUndo();
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        onPasteConfiguration();
        return true;
    }
    if (key.key() == Qt::Key_C && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        onCopySteps();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        onCopyConfiguration();
        return true;
    }
    if (key.key() == Qt::Key_F4 && key.modifiers() == Qt::NoModifier) {
        openBall3d();
        return true;
    }
    if (key.key() == Qt::Key_F2 && key.modifiers() == Qt::NoModifier && session.inPlayback()) {
        onEditBall();
        return true;
    }
    switch (session.mode()) {
    case DialogMode::entry: return onEntryKey(key);
    case DialogMode::playback: return onPlaybackKey(key);
    }
    return false;
}

bool MainDialog::onEntryKey(const QKeyEvent& key)
{
    const std::optional<EntryKeyAction> action = entryKeyAction(key.key(), key.modifiers());
    if (!action)
        return false;
    // While the entry controls are locked, so are their keys.
    if (!canEnterCells())
        return true;
    if (action->paint) {
        // A colour, or an empty cell; either goes on to the next cell.
        if (*action->paint == notEntered)
            clearCell();
        else
            paintCell(*action->paint);
        return true;
    }
    moveCursor(movedCursor(session.entry().place(), action->move));
    return true;
}

// Right, Down and Page Down step forward, Left, Up and Page Up back (Up and Down as in the
// step list), Home and End go to the first and the last step: the same as the arrow
// buttons, wherever the focus is.
bool MainDialog::onPlaybackKey(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown: onStepForward(); return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp: onStepBack(); return true;
    case Qt::Key_Home: goToStep(0); return true;
    case Qt::Key_End: goToStep(session.guide().stepCount()); return true;
    default: return false;
    }
}
