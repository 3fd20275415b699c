// SPDX-License-Identifier: GPL-3.0-or-later
// The counts beside the entry, and the details under "Nicht möglich".
#include "message_box_recorder.h"
#include "platform/message_box.h"
#include "test_support.h"
#include "ui/configuration_clipboard.h"
#include "ui/invalid_ball_details.h"

#include "ui_dialog_driver.h"
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

TEST(EntryCountsTest, ShownInEntryBesideThePictureAndTheControls)
{
    DialogDriver driver;
    const EntryCountsView& counts = driver.dialog.entryCounts();
    EXPECT_TRUE(counts.isVisible());
    // geometry() is relative to the parent widget, so these comparisons hold for direct children
    // of the dialog.
    const QRect place = counts.geometry();
    EXPECT_TRUE(driver.dialog.rect().contains(place));
    // The picture's size is in image pixels, which equal dialog units only at a device pixel ratio
    // of 1.
    EXPECT_FALSE(place.intersects(QRect(MainDialog::pictureOrigin, driver.dialog.picture().size())));
    for (int id : {quitButtonId, viewSliderId, solveButtonId, resetButtonId, busyLabelId, stepBackButtonId,
                   stepForwardButtonId, redButtonId, darkBlueButtonId})
        EXPECT_FALSE(place.intersects(platform::findControl(driver.dialog, id)->geometry())) << id;
    // Everything it says fits.
    const QFontMetrics metrics(counts.font());
    // Heading and empty count must fit side by side; with all 32 cells empty the number already
    // has its full two digits.
    EXPECT_LE(metrics.horizontalAdvance("Pol·Äq.") + metrics.horizontalAdvance(counts.emptyText()) + 4, place.width());
    EXPECT_EQ(counts.emptyText(), QString("leer: 32"));
}

TEST(EntryCountsTest, FollowTheEntryAndHideInPlayback)
{
    DialogDriver driver;
    const EntryCountsView& counts = driver.dialog.entryCounts();
    driver.click(redButtonId);
    // Index 2 is the colour code of red. The number before the dot counts polar tiles, the one
    // after it equatorial tiles.
    EXPECT_EQ(counts.countText(2), QString("1·0"));
    press(Qt::Key_2);
    press(Qt::Key_2);
    EXPECT_EQ(counts.countText(2), QString("3·0"));
    // Three polar reds are marked as wrong; the pasted ball below has four reds and clears the
    // mark.
    EXPECT_TRUE(counts.isMarked(2));
    EXPECT_EQ(counts.emptyText(), QString("leer: 29"));

    // 32 digits, one for each cell, so nothing stays empty after the paste.
    QGuiApplication::clipboard()->setText("67034512456123126703457067034512");
    // Three cells are already entered, so the paste asks before replacing them and needs a Yes.
    const MessageBoxRecorder replace(IDYES);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(replace.shown().size(), 1u);
    EXPECT_EQ(counts.emptyText(), QString("leer: 0"));
    EXPECT_FALSE(counts.isMarked(2));

    driver.click(solveButtonId);
    EXPECT_FALSE(counts.isVisible());
    press(Qt::Key_F2); // Ball bearbeiten
    EXPECT_TRUE(counts.isVisible());
    EXPECT_EQ(counts.emptyText(), QString("leer: 0"));
    // Back in entry the counts are those of the pasted ball, which has four tiles of colour 0.
    EXPECT_EQ(counts.countText(0), QString("2·2"));
}

TEST(EntryCountsTest, NichtMoeglichSaysWhatIsWrong)
{
    DialogDriver driver;
    BallCells ball = testBall;
    ball[cellIndex(0, 4)] = ball[cellIndex(1, 4)]; // a polar tile painted in an equatorial colour
    ball[cellIndex(3, 0)] = notEntered;
    // The ball is still empty, so this paste asks nothing and needs no recorder yet.
    QGuiApplication::clipboard()->setText(copiedConfiguration(ball));
    press(Qt::Key_V, Qt::ControlModifier);
    // Makes sure that the faulty ball arrived unchanged, empty cell included, before its details
    // are compared.
    ASSERT_EQ(driver.dialog.ballView().cells, ball);
    // Installed only now, so that it records just the boxes of the solve.
    const MessageBoxRecorder boxes;
    driver.click(solveButtonId);
    const std::vector<MessageBoxRequest>& shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString("Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!"));
    EXPECT_EQ(shown[0].details, invalidBallDetails(ball));
    // Checks the wording independently of the function used above: exactly one cell was emptied.
    EXPECT_TRUE(shown[0].details.startsWith("Nicht eingegebene Felder: 1 (Reihe ")) << shown[0].details.toStdString();
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
}

} // namespace
