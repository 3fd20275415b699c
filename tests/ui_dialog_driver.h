// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "ui/ball_view.h"
#include "ui/color_buttons.h"
#include "ui/main_dialog.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <set>

// A main dialog on the offscreen platform, driven as a user drives it.
class DialogDriver {
public:
    DialogDriver() : owned_((testApplication(), std::make_unique<MainDialog>())), dialog(*owned_)
    {
        dialog.createWindow();
        dialog.show();
        QApplication::processEvents();
        dialog.repaintNow();
    }

    // A click, and the end of a search it may have started: the solve commands run on
    // a thread of their own and hand their result to the event loop.
    void click(int id)
    {
        dialog.button(id)->click();
        waitForSearch();
    }
    void waitForSearch()
    {
        QElapsedTimer timer;
        timer.start();
        while (dialog.searchRunning() && timer.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    void clickTimes(int id, int times)
    {
        for (int i = 0; i < times; ++i)
            click(id);
    }
    void key(int id, Qt::Key key) { QTest::keyClick(dialog.item(id), key); }

    static int buttonOf(BallColor code)
    {
        for (int id = firstColorButtonId; id <= lastColorButtonId; ++id)
            if (colorOfButton(id) == code)
                return id;
        return 0;
    }

    // Enters a whole ball with the colour buttons, the arrow buttons and the slider:
    // the four columns in view at the start, then the other four after Home on the slider.
    void enterBall(const BallCells& cells)
    {
        for (int half = 0; half < 2; ++half) {
            if (half == 1) {
                key(viewSliderId, Qt::Key_Home);
                clickTimes(stepBackButtonId, 15);
            }
            for (int row = 0; row < rowCount; ++row)
                for (int column = 0; column < visibleColumnCount; ++column) {
                    click(buttonOf(cells[cellIndex(row, dialog.ballView().modelColumn(column))]));
                    click(stepForwardButtonId);
                }
        }
    }

    // At a seed, scaled like the picture on a screen of twice the density.
    QRgb pixel(SeedPoint point) const
    {
        const int scale = dialog.picture().devicePixelRatio() > 1.0 ? 2 : 1;
        return dialog.picture().pixel(point.x * scale, point.y * scale) & 0xFFFFFF;
    }
    // As the slider notifies the dialog.
    void scroll(int code, int position) { Q_EMIT dialog.trackbar(viewSliderId)->notified(code, position); }
    QRgb cellPixel(int row, int column) const { return pixel(BallView::cellSeeds[row * visibleColumnCount + column]); }

    // Arrows whose seed is red in the picture.
    std::set<int> redArrows() const
    {
        std::set<int> red;
        for (int arrow = 0; arrow < arrowCount; ++arrow)
            if (pixel(BallView::arrowSeeds[arrow]) == 0xFF0000)
                red.insert(arrow);
        return red;
    }

    bool enabled(int id) const { return dialog.item(id)->isEnabled(); }
    bool visible(int id) const { return !dialog.item(id)->isHidden(); }
    int sliderValue() const { return dialog.trackbar(viewSliderId)->value(); }

private:
    std::unique_ptr<MainDialog> owned_;

public:
    MainDialog& dialog;
};
