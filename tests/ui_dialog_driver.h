// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control_builder.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "ui/ball_view.h"
#include "ui/color_buttons.h"
#include "ui/main_dialog.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

// A main dialog on the offscreen platform, driven as a user drives it. It keeps its ball in
// a folder of its own, empty at the start, unless it is given one (to see what another
// dialog kept there).
class DialogDriver {
public:
    DialogDriver() : DialogDriver(QString()) {}
    explicit DialogDriver(const QString& keptBallFolder)
        : owned_((testApplication(),
                  std::make_unique<MainDialog>(keptBallFolder.isEmpty() ? ownFolder_.path() : keptBallFolder))),
          dialog(*owned_)
    {
        dialog.show();
        QApplication::processEvents();
        dialog.repaint();
    }

    // A click, and the end of a search it may have started: the solve commands run on
    // a thread of their own and hand their result to the event loop.
    void click(int id)
    {
        platform::findControl<QAbstractButton>(dialog, id)->click();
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
    void key(int id, Qt::Key key) { QTest::keyClick(platform::findControl(dialog, id), key); }

    static int buttonOf(BallColor code)
    {
        for (int id = firstColorButtonId; id <= lastColorButtonId; ++id)
            if (colorOfButton(id) == code)
                return id;
        return 0;
    }

    // Enters a whole ball with 32 clicks on the colour buttons: each paints the cell under the
    // cursor and moves on, to the other half of the ball after the 16th. Then Home on the
    // slider: a solve starts from view 0.
    void enterBall(const BallCells& cells)
    {
        for (int i = 0; i < cellCount; ++i)
            click(buttonOf(cells[static_cast<std::size_t>(dialog.ballEntry().cursorCell())]));
        key(viewSliderId, Qt::Key_Home);
    }

    // At a seed, scaled like the picture on a screen of twice the density.
    QRgb pixel(SeedPoint point) const
    {
        const int scale = dialog.picture().devicePixelRatio() > 1.0 ? 2 : 1;
        return dialog.picture().pixel(point.x * scale, point.y * scale) & 0xFFFFFF;
    }
    // The view slider's thumb dragged to a position and released there.
    void dragSliderTo(int position)
    {
        platform::Trackbar* slider = platform::findControl<platform::Trackbar>(dialog, viewSliderId);
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
    }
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

    bool enabled(int id) const { return platform::findControl(dialog, id)->isEnabled(); }
    bool visible(int id) const { return !platform::findControl(dialog, id)->isHidden(); }
    int sliderValue() const { return platform::findControl<platform::Trackbar>(dialog, viewSliderId)->value(); }

private:
    QTemporaryDir ownFolder_;
    std::unique_ptr<MainDialog> owned_;

public:
    MainDialog& dialog;
};
