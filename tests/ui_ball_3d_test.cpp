// SPDX-License-Identifier: GPL-3.0-or-later
// The 3-D view beside the dialog, driven as a user drives it: opened by F4, the menu and
// its button; clicks on tiles; keys that step the playback; Escape; and the dialog
// unchanged by all of it.
#include "test_support.h"
#include "ui/ball_3d_tiles.h"
#include "ui/ball_3d_view.h"
#include "ui/ball_3d_window.h"
#include "ui/control_names.h"
#include "ui/words/step_words.h"
#include "ui_dialog_driver.h"

#include <QAction>
#include <QCheckBox>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

namespace {

using namespace ball3d;

// Three flips and two turns solve it.
const BallCells withFlips = cellsOf("67034512456123126703457067034512");

class Ball3dWindowTest : public ::testing::Test {
protected:
    Ball3dWindow& open()
    {
        QTest::keyClick(platform::findControl(driver.dialog, stepForwardButtonId), Qt::Key_F4);
        QApplication::processEvents();
        Ball3dWindow* window = driver.dialog.ball3d();
        if (!window)
            throw std::runtime_error("F4 opened nothing");
        return *window;
    }

    QPointF placeOf(const Ball3dView& view, int cell) const
    {
        const Scene scene = view.sceneNow();
        const Vec3 centre = scene.cellRotation(cell, view.camera())
            * tileCentre(cell / columnCount, cell % columnCount);
        const ScreenPoint point = view.projection().project(centre);
        return {point.x, point.y};
    }

    static void mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    static void drag(QWidget& widget, QPointF from, QPointF to)
    {
        mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            mouse(widget, QEvent::MouseMove, from + (to - from) * step / 10.0, Qt::LeftButton);
        mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    static void click(QWidget& widget, QPointF at)
    {
        mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }

    DialogDriver driver;
};

// Where every control stands and what the picture shows.
struct DialogLook {
    QImage picture;
    QRect geometry;
    std::vector<QRect> controls;
    int viewOffset;

    explicit DialogLook(const MainDialog& dialog)
        : picture(dialog.picture().copy()), geometry(dialog.geometry()), viewOffset(dialog.ballView().viewOffset)
    {
        for (const QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                controls.push_back(child->geometry());
    }
    bool operator==(const DialogLook& other) const
    {
        return picture == other.picture && geometry == other.geometry && controls == other.controls
            && viewOffset == other.viewOffset;
    }
};

TEST_F(Ball3dWindowTest, OpenedByF4TheMenuOrItsButtonBesideTheDialogWhichStaysAsItWas)
{
    driver.dialog.repaint();
    const DialogLook before(driver.dialog);
    Ball3dWindow& window = open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(driver.dialog.screen()->availableGeometry().contains(window.frameGeometry()))
        << "screen " << driver.dialog.screen()->availableGeometry().width() << "x"
        << driver.dialog.screen()->availableGeometry().height() << ", window at " << window.frameGeometry().x() << ","
        << window.frameGeometry().y() << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height()
        << ", dialog at " << driver.dialog.frameGeometry().x() << "," << driver.dialog.frameGeometry().y() << " "
        << driver.dialog.frameGeometry().width() << "x" << driver.dialog.frameGeometry().height();
    EXPECT_EQ(window.view().accessibleName(), "Der Ball in 3-D");
    EXPECT_EQ(window.view().accessibleDescription(), cursorCellDescription(0, 0, notEntered));
    driver.dialog.repaint();
    EXPECT_TRUE(DialogLook(driver.dialog) == before);

    // Resizable, and Escape closes it, not the dialog.
    window.resize(600, 500);
    QApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(600, 500));
    QTest::keyClick(&window.view(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(driver.dialog.isVisible());

    driver.dialog.menuCommands().ball3d->trigger();
    EXPECT_TRUE(window.isVisible()) << "the menu item";
    const auto items = driver.dialog.actions();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const QAction* item) { return item->text() == "3-D-&Ansicht\tF4"; }));
    window.close();
    QToolButton* button = nullptr;
    for (QToolButton* candidate : driver.dialog.findChildren<QToolButton*>())
        if (candidate->accessibleName() == "3-D-Ansicht")
            button = candidate;
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_TRUE(window.isVisible()) << "the button";
    driver.dialog.repaint();
    EXPECT_TRUE(DialogLook(driver.dialog) == before);
}

// A click on a tile in view puts the cursor there; a tile at the back, turned to the front
// by a drag, also turns the flat picture to show it. A drag alone moves nothing.
TEST_F(Ball3dWindowTest, AClickOnATilePutsTheCursorThere)
{
    Ball3dWindow& window = open();
    Ball3dView& view = window.view();
    // Row 1, visible column 2 shows model column 6 under the starting view 4.
    click(view, placeOf(view, cellIndex(1, 6)));
    EXPECT_EQ(driver.dialog.dialogState().cursorRow, 1);
    EXPECT_EQ(driver.dialog.dialogState().cursorColumn, 2);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 4);

    // Half a turn round: model column 0 of row 2, behind the ball at first.
    const QPointF middle(view.width() / 2.0, view.height() / 2.0);
    const double quarter = view.projection().discRadius() * std::numbers::pi / 2;
    drag(view, middle, middle + QPointF(quarter, 0));
    drag(view, middle, middle + QPointF(quarter, 0));
    EXPECT_EQ(driver.dialog.dialogState().cursorRow, 1) << "a drag is no click";
    click(view, placeOf(view, cellIndex(2, 0)));
    EXPECT_EQ(driver.dialog.dialogState().cursorRow, 2);
    // The nearest view that shows model column 0: offset 3, as visible column 3.
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 3);
    EXPECT_EQ(driver.dialog.dialogState().cursorColumn, 3);
    EXPECT_EQ(driver.sliderValue(), 3);
    EXPECT_EQ(*view.sceneNow().cursorCell, cellIndex(2, 0));

    // Double click: back to the front.
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
    EXPECT_EQ(view.camera(), CameraPose::front());
}

// Keys pressed in the 3-D view step the playback; a key during a motion lands on the next
// step at once and starts the next motion; Home turns the view back and leaves the step.
TEST_F(Ball3dWindowTest, KeysInTheViewStepThroughThePlayback)
{
    driver.enterBall(withFlips);
    driver.click(solveButtonId);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    const PlaybackGuide& guide = driver.dialog.playbackGuide();
    ASSERT_GE(guide.stepCount(), 3);

    Ball3dWindow& window = open();
    Ball3dView& view = window.view();
    // As on a desktop that does not ask for reduced motion.
    window.animationChoice().setChecked(true);
    ASSERT_TRUE(view.animated());
    EXPECT_EQ(view.accessibleDescription(),
              QString("Zug 1 von %1: ").arg(guide.stepCount()) + stepWords(guide.step(0)));

    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(guide.currentStep(), 1);
    EXPECT_TRUE(view.animating());
    EXPECT_EQ(view.sceneNow().cells, guide.playback().stepStates[0].cells) << "the move from step 0 is under way";
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(guide.currentStep(), 2);
    EXPECT_TRUE(view.animating());
    EXPECT_EQ(view.sceneNow().cells, guide.playback().stepStates[1].cells) << "step 1 reached at once";
    EXPECT_EQ(view.accessibleDescription(), stepLineText(guide));

    view.turnToFront();
    drag(view, QPointF(100, 100), QPointF(160, 130));
    EXPECT_NE(view.camera(), CameraPose::front());
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.camera(), CameraPose::front());
    EXPECT_EQ(guide.currentStep(), 2) << "Home in the 3-D view is not the first step";

    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(guide.currentStep(), 1);

    // Every step forward and back is a motion, which only starts where it ends on the
    // picture of the step it leads to: the words' whole-ball turns and the 3-D view agree.
    while (!guide.atEnd()) {
        const int from = guide.currentStep();
        QTest::keyClick(&view, Qt::Key_Right);
        EXPECT_TRUE(view.animating()) << "forward from step " << from;
    }
    while (guide.currentStep() > 1) {
        const int from = guide.currentStep();
        QTest::keyClick(&view, Qt::Key_Left);
        EXPECT_TRUE(view.animating()) << "back from step " << from;
    }

    // Without animation the picture is the step's at once.
    window.animationChoice().setChecked(false);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_FALSE(view.animating());
    EXPECT_EQ(view.sceneNow().cells, guide.playback().stepStates[2].cells);
}

// Clear of the dialog where the screen has room: to its right, left, below or above; made
// smaller where no side has room for the whole window; inside the screen always.
TEST(Ball3dWindowPlace, BesideTheDialogWithinTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize size(420, 420);
    const struct {
        const char* what;
        QRect dialog;
        QRect place;
    } cases[] = {
        {"right", QRect(10, 20, 500, 300), QRect(518, 20, 420, 420)},
        {"left", QRect(560, 20, 450, 300), QRect(132, 20, 420, 420)},
        {"below", QRect(220, 0, 584, 315), QRect(220, 323, 420, 420)},
        {"above", QRect(300, 440, 700, 300), QRect(300, 12, 420, 420)},
        {"smaller, below", QRect(220, 187, 584, 315), QRect(220, 510, 258, 258)},
        {"over the dialog at the right edge", QRect(100, 50, 800, 650), QRect(604, 50, 420, 420)},
        {"a dialog partly off the screen", QRect(-50, -30, 300, 200), QRect(258, 0, 420, 420)},
    };
    for (const auto& c : cases) {
        const QRect place = placeBeside(c.dialog, size, screen, 240);
        EXPECT_EQ(place, c.place) << c.what;
        EXPECT_TRUE(screen.contains(place)) << c.what;
    }
}

} // namespace
