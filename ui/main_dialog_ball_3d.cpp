// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D view beside the dialog: it follows the picture, and a click on a tile in entry
// mode puts the cursor there.
#include "ui/main_dialog.h"

#include "platform/dialog_units.h"
#include "res/resource_ids.h"
#include "ui/ball_3d_shown.h"
#include "ui/ball_3d_window.h"

#include <QCoreApplication>
#include <QToolButton>

namespace {

// Above the colour buttons, flush with their right edge.
constexpr int buttonX = 350, buttonY = 4, buttonWidth = 28, buttonHeight = 12;

} // namespace

void MainDialog::addBall3dButton()
{
    auto* button = new QToolButton(this);
    button->setText(QCoreApplication::translate("MainDialog", "3-D"));
    button->setAccessibleName(QCoreApplication::translate("MainDialog", "3-D-Ansicht"));
    button->setToolTip(QCoreApplication::translate("MainDialog", "Den Ball in 3-D zeigen (F4)"));
    button->setGeometry(platform::dialogUnitsToPixels(buttonX, buttonY, buttonWidth, buttonHeight));
    // Out of the tab order, which stays the template's; F4 and the menu do the same from the keyboard.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, &MainDialog::openBall3d);
}

void MainDialog::openBall3d()
{
    if (!ball3dWindow) {
        ball3dWindow = std::make_unique<Ball3dWindow>(this);
        ball3dWindow->setKeyHandler([this](const QKeyEvent& key) { return onKey(key); });
        connect(ball3dWindow.get(), &Ball3dWindow::cellClicked, this, &MainDialog::onBall3dClick);
        ball3dWindow->placeBeside(*this);
    }
    followBall3d();
    ball3dWindow->show();
    ball3dWindow->raise();
    ball3dWindow->activateWindow();
}

void MainDialog::followBall3d()
{
    if (ball3dWindow)
        ball3dWindow->follow(shownOf(dialogState(), view, session.guide()),
                             shownDescription(dialogState(), view, session.guide()));
}

// Turns the flat view where it does not show the cell.
void MainDialog::onBall3dClick(int cell)
{
    if (canEnterCells())
        moveCursor(entryPlaceOf(cell, view.viewOffset));
}
