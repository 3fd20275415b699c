// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of each control of the main dialog, and the tooltips.
#include "platform/message_box.h"
#include "test_support.h"
#include "ui_dialog_driver.h"

#include "platform/static_label.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace platform;

// The widget over the picture that carries its name and description.
QWidget* pictureOf(MainDialog& dialog)
{
    // The picture is found by its accessible name, not by a control id; findChildren also searches
    // nested widgets, and the first match wins.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (child->accessibleName() == QString("Ball"))
            return child;
    // Null means that no widget bears the name, so callers assert on the result before they use
    // it.
    return nullptr;
}

// For tests in which no message box may appear. The caller keeps the result in a local for the
// whole test.
ScopedMessageBoxPresenter failOnBox()
{
    return ScopedMessageBoxPresenter([](const MessageBoxRequest& request) {
        // ADD_FAILURE marks the test as failed but does not leave the handler, so an answer still
        // goes back and the dialog code can finish.
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return IDOK;
    });
}

TEST(ControlNamesTest, EveryControlHasItsNameAndAToolTip)
{
    // Made before the driver and therefore destroyed after it, so a box raised while the dialog is
    // built or torn down also counts as a failure.
    const ScopedMessageBoxPresenter noBoxes = failOnBox();
    DialogDriver driver;
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {yellowButtonId, "Gelb"},
        {orangeButtonId, "Orange"},
        {redButtonId, "Rot"},
        {purpleButtonId, "Lila"},
        {lightBlueButtonId, "Hellblau"},
        {darkBlueButtonId, "Dunkelblau"},
        {lightGreenButtonId, "Hellgrün"},
        {darkGreenButtonId, "Dunkelgrün"},
        {quitButtonId, "Beenden"},
        {viewSliderId, "Ansicht"},
        {solveButtonId, "Lösung berechnen!"},
        {shortSolveButtonId, "Kurze Lösung"},
        {stopSearchButtonId, "Anhalten"},
        {resetButtonId, "Reset"},
        {stepBackButtonId, "Vorige Zelle"},
        {stepForwardButtonId, "Nächste Zelle"},
    };
    // Tooltips seen so far; insert reports false in its second member when the text is already
    // there, which exposes two controls sharing one.
    std::set<QString> toolTips;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = platform::findControl(driver.dialog, c.id);
        // Stops the test here, since the lines below dereference the control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName(), QString::fromUtf8(c.name));
        // Checked apart from the set, which would accept the first empty tooltip as a new entry.
        EXPECT_FALSE(control->toolTip().isEmpty());
        EXPECT_TRUE(toolTips.insert(control->toolTip()).second)
            << "tooltip shared: " << control->toolTip().toStdString();
    }
    // A colour button's tooltip names its own colour.
    EXPECT_TRUE(
        platform::findControl(driver.dialog, lightGreenButtonId)->toolTip().contains(QString::fromUtf8("Hellgrün")));
    // The two labels only need some tooltip; their names and the uniqueness of their texts are not
    // checked.
    for (int id : {busyLabelId, stepLineId})
        EXPECT_FALSE(platform::findControl(driver.dialog, id)->toolTip().isEmpty()) << id;
}

// Takes the same two buttons from entry to playback and back, and checks that name and tooltip
// change together each time.
TEST(ControlNamesTest, ArrowButtonsAreNamedByMode)
{
    // Reset asks before it drops the ball; any other box is a fault.
    ScopedMessageBoxPresenter answers([](const MessageBoxRequest& request) {
        // A box with another text fails the test but still gets Yes, so the run goes on.
        EXPECT_TRUE(request.text.startsWith(QString::fromUtf8("Der eingegebene Ball geht verloren.")))
            << request.text.toStdString();
        return IDYES;
    });
    DialogDriver driver;
    // Both tooltips are kept from before the solve, as the reference for the changed texts in
    // playback and the restored ones after Reset.
    const QString entryBackTip = platform::findControl(driver.dialog, stepBackButtonId)->toolTip();
    const QString entryForwardTip = platform::findControl(driver.dialog, stepForwardButtonId)->toolTip();
    driver.enterBall(turnsOnly);
    // click returns only after the search has ended or its time limit has passed, so the mode can
    // be tested right away.
    driver.click(solveButtonId);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_EQ(platform::findControl(driver.dialog, stepBackButtonId)->accessibleName(),
              QString::fromUtf8("Zug zurück"));
    EXPECT_EQ(platform::findControl(driver.dialog, stepForwardButtonId)->accessibleName(),
              QString::fromUtf8("Nächster Zug"));
    // Only a difference from the entry text is required here; the playback wording itself is left
    // open.
    EXPECT_NE(platform::findControl(driver.dialog, stepBackButtonId)->toolTip(), entryBackTip);
    EXPECT_NE(platform::findControl(driver.dialog, stepForwardButtonId)->toolTip(), entryForwardTip);

    driver.click(resetButtonId);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    EXPECT_EQ(platform::findControl(driver.dialog, stepBackButtonId)->accessibleName(),
              QString::fromUtf8("Vorige Zelle"));
    EXPECT_EQ(platform::findControl(driver.dialog, stepForwardButtonId)->accessibleName(),
              QString::fromUtf8("Nächste Zelle"));
    EXPECT_EQ(platform::findControl(driver.dialog, stepBackButtonId)->toolTip(), entryBackTip);
    EXPECT_EQ(platform::findControl(driver.dialog, stepForwardButtonId)->toolTip(), entryForwardTip);
}

// The description counts rows and columns from 1 and tells the content of the cell under the
// cursor, so a painted colour is heard only after stepping back to it.
TEST(ControlNamesTest, PictureDescriptionFollowsTheCursorCell)
{
    const ScopedMessageBoxPresenter noBoxes = failOnBox();
    DialogDriver driver;
    QWidget* picture = pictureOf(driver.dialog);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->accessibleDescription(), QString("Ball, Cursor in Zeile 1, Spalte 1: leer"));
    driver.click(redButtonId); // paints, and the cursor goes on
    EXPECT_EQ(picture->accessibleDescription(), QString("Ball, Cursor in Zeile 1, Spalte 2: leer"));
    driver.click(stepBackButtonId);
    EXPECT_EQ(picture->accessibleDescription(), QString("Ball, Cursor in Zeile 1, Spalte 1: Rot"));
    // A visible row has four cells: from column 1, three steps reach column 4, the fourth goes to
    // row 2, column 1, and the fifth to column 2.
    driver.clickTimes(stepForwardButtonId, 5); // past the row's end into the next row
    EXPECT_EQ(picture->accessibleDescription(), QString("Ball, Cursor in Zeile 2, Spalte 2: leer"));
    driver.click(lightGreenButtonId);
    driver.click(stepBackButtonId);
    EXPECT_EQ(picture->accessibleDescription(), QString::fromUtf8("Ball, Cursor in Zeile 2, Spalte 2: Hellgrün"));
}

// Walks through the whole solution and checks at each step that the picture's description equals
// the text of the step line.
TEST(ControlNamesTest, PictureDescriptionFollowsTheStepLineInPlayback)
{
    const ScopedMessageBoxPresenter noBoxes = failOnBox();
    DialogDriver driver;
    driver.enterBall(turnsOnly);
    driver.click(solveButtonId);
    QWidget* picture = pictureOf(driver.dialog);
    ASSERT_NE(picture, nullptr);
    // qobject_cast yields null if the control is of another class, which the assertion below
    // catches.
    const auto* stepLine = qobject_cast<platform::StaticLabel*>(platform::findControl(driver.dialog, stepLineId));
    ASSERT_NE(stepLine, nullptr);
    const int steps = driver.dialog.playbackGuide().stepCount();
    // A solution of n moves has n + 1 positions, so the loop includes the end: with 3 moves, steps
    // 0 to 2 announce moves 1 to 3 and step 3 says it is solved.
    for (int step = 0; step <= steps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(driver.dialog.playbackGuide().currentStep(), step);
        EXPECT_EQ(picture->accessibleDescription(), stepLine->text());
        if (step < steps) {
            EXPECT_TRUE(stepLine->text().startsWith(QString("Zug %1 von %2: ").arg(step + 1).arg(steps)));
        } else {
            EXPECT_EQ(stepLine->text(), QString::fromUtf8("Gelöst!"));
        }
        // Also clicked once at the last position, where there is no further move; Home must then
        // still lead back to the first one.
        driver.click(stepForwardButtonId);
    }
    driver.key(stepForwardButtonId, Qt::Key_Home);
    EXPECT_EQ(picture->accessibleDescription(), stepLine->text());
    EXPECT_TRUE(stepLine->text().startsWith(QString("Zug 1 von %1: ").arg(steps)));
}

} // namespace
