// SPDX-License-Identifier: GPL-3.0-or-later
// The window menu's commands for the entered ball: paste, copy, the solution, Ball bearbeiten.
#include "message_box_recorder.h"
#include "platform/message_box.h"
#include "test_support.h"
#include "ui/picture_colors.h"
#include "ui_dialog_driver.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace {

using namespace platform;

// The form in which a ball is copied: four rows of eight colour digits, joined by slashes. It must
// spell out the same cells as testBall, since the copy tests enter that one and expect this text.
const char testBallText[] = "67034512/45612312/67034570/67034512";

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// One way for a user to give a command: the name goes into the failure trace, the function carries
// it out. EditBallTest uses the same type, so there paste holds the step back to entry and not a
// paste.
struct Way {
    const char* name;
    std::function<void(DialogDriver&)> paste;
};

const Way pasteWays[] = {
    {"Ctrl+V", [](DialogDriver&) { press(Qt::Key_V, Qt::ControlModifier); }},
    {"the menu item", [](DialogDriver& d) { d.dialog.menuCommands().paste->trigger(); }},
};

TEST(ClipboardTest, PasteReplacesTheCellsAndKeepsCursorAndView)
{
    for (const Way& way : pasteWays) {
        SCOPED_TRACE(way.name);
        // A new dialog for each way, so that the second cannot pass on what the first one pasted.
        DialogDriver driver;
        // Five steps from the start end on row 1, column 1, and the slider leaves the starting
        // view 4. A paste that reset the cursor or the view would therefore show in the checks
        // below.
        driver.clickTimes(stepForwardButtonId, 5);
        driver.dragSliderTo(2);
        // Rows are parted here by a slash, a line break and a comma, with spaces around them. The
        // dash stands for a cell not entered: in 456-2312 it is the fourth character of the second
        // row, hence cell (1, 3) in the expected ball.
        setClipboardText(" 67034512 / 456-2312\n67034570,67034512\n");
        way.paste(driver);
        BallCells expected = testBall;
        expected[cellIndex(1, 3)] = notEntered;
        EXPECT_EQ(driver.dialog.ballView().cells, expected);
        EXPECT_EQ(driver.dialog.dialogState().cursorRow, 1);
        EXPECT_EQ(driver.dialog.dialogState().cursorColumn, 1);
        EXPECT_EQ(driver.dialog.ballView().viewOffset, 2);
        // The model column is the visible column minus the view offset, modulo 8: 0 - 2 gives 6.
        EXPECT_EQ(driver.cellPixel(0, 0), toQRgb(displayColor(expected[6]))); // view 2: visible 0 is model 6
    }
}

TEST(ClipboardTest, ABadPasteSaysWhatIsWrongAndChangesNothing)
{
    for (const Way& way : pasteWays) {
        SCOPED_TRACE(way.name);
        DialogDriver driver;
        // One cell is filled first, so that a failed paste that cleared the ball would be noticed.
        driver.click(redButtonId);
        const BallCells before = driver.dialog.ballView().cells;
        const QImage picture = driver.dialog.picture();
        setClipboardText("A_TLU.A_TL0.");
        // The recorder has to exist before the paste, which is what brings up the box. As it lives
        // for one round of the loop, each way must produce exactly one box of its own.
        const MessageBoxRecorder boxes;
        way.paste(driver);
        const std::vector<MessageBoxRequest>& shown = boxes.shown();
        // An ASSERT, because the lines after it read shown[0], which does not exist if no box came
        // up.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, QString("Konfiguration einfügen"));
        EXPECT_TRUE(shown[0].text.startsWith("Ungültiges Zeichen „A“ an Stelle 1 der Zwischenablage."))
            << shown[0].text.toStdString();
        EXPECT_EQ(shown[0].icon, MessageIcon::warning);
        EXPECT_EQ(shown[0].owner, &driver.dialog);
        EXPECT_EQ(driver.dialog.ballView().cells, before);
        // Painted anew before comparing, so that a change to the cells that had not been drawn yet
        // cannot go unnoticed.
        driver.dialog.repaint();
        EXPECT_EQ(driver.dialog.picture(), picture);
    }
}

TEST(ClipboardTest, CopyGivesTheEnteredBallInEitherMode)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    // The clipboard is emptied before each copy of the configuration; otherwise the text left by
    // the previous one would satisfy the comparison.
    setClipboardText("");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), QString(testBallText));

    driver.click(solveButtonId);
    driver.clickTimes(stepForwardButtonId, 2); // the picture shows another position now
    setClipboardText("");
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), QString(testBallText));
    setClipboardText("");
    driver.dialog.menuCommands().copyConfiguration->trigger();
    EXPECT_EQ(clipboardText(), QString(testBallText));

    driver.dialog.menuCommands().copySolution->trigger();
    EXPECT_EQ(clipboardText(), QString::fromStdString(driver.dialog.playbackGuide().solutionText()));
    // Every step takes up six characters of the solution text, so a solution of 10 steps has 60. A
    // change to the width of a step has to be made here too.
    EXPECT_EQ(clipboardText().size(), 6 * driver.dialog.playbackGuide().stepCount());

    // Pasting in playback does nothing: the solution stays.
    setClipboardText("01234567012345670123456701234567");
    press(Qt::Key_V, Qt::ControlModifier);
    // Step 2 is where the two forward clicks above left the playback, so a paste that restarted it
    // would fail here even if the mode stayed the same.
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
}

TEST(ClipboardTest, APartlyEnteredBallCopiesWithMarks)
{
    DialogDriver driver;
    driver.click(purpleButtonId); // model column 4 of row 0
    press(Qt::Key_C, Qt::ControlModifier);
    // The cursor starts at visible column 0 under view 4, which is model column (0 - 4) modulo 8 =
    // 4, so purple, digit 3, is the fifth character. The text is in model columns, not in those on
    // view.
    EXPECT_EQ(clipboardText(), QString("----3---/--------/--------/--------"));
}

// The menu items that cannot act are disabled when the menu opens.
TEST(ClipboardTest, MenuItemsByMode)
{
    // Opens the window menu and returns, for each item but the separators, whether it was enabled
    // at that moment. The keys are the action pointers, so the results are looked up through
    // menuCommands().
    const auto itemsShown = [](DialogDriver& driver) {
        std::map<const QAction*, bool> enabled;
        // Set up before the event is sent, since the popup has to be read while it is open. Escape
        // then closes it without triggering an item.
        ModalAnswer answer(&driver.dialog, [&](QWidget* popup) {
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    enabled[action] = action->isEnabled();
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), driver.dialog.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&driver.dialog, &menuKey);
        // Shows that the menu really opened. Without it an empty map would go unnoticed by the
        // checks for disabled items, as looking up an absent action yields false.
        EXPECT_EQ(answer.answered(), 1);
        return enabled;
    };
    DialogDriver driver;
    std::vector<QString> texts;
    for (const QAction* item : driver.dialog.actions())
        texts.push_back(item->text());
    // The whole menu in its order, with separators as empty texts. An ampersand marks the access
    // key, and the shortcut shown follows the tab. A new, renamed or moved item has to be entered
    // here.
    EXPECT_EQ(texts,
              (std::vector<QString>{"Schließen\tAlt+F4",
                                    "",
                                    "Konfiguration &einfügen\tStrg+V",
                                    "Konfiguration &kopieren\tStrg+C",
                                    "&Lösung kopieren",
                                    "&Rückgängig\tStrg+Z",
                                    "&Wiederholen\tStrg+Umschalt+Z",
                                    "Ball &bearbeiten\tF2",
                                    "3-D-&Ansicht\tF4",
                                    "",
                                    "Kürzes&te Lösung\tF6",
                                    "",
                                    "&Schritte kopieren\tStrg+Umschalt+C",
                                    "Schrittblatt &drucken…",
                                    "Schrittblatt als &PDF speichern…",
                                    "Schrittliste &ausblenden",
                                    "",
                                    "&Hilfe\tF1",
                                    "",
                                    "&Info über Globulon..."}));

    const MainDialog::MenuCommands& commands = driver.dialog.menuCommands();
    // Nothing has been entered yet, but copying the configuration is already possible: an empty
    // ball is copied as dashes. What needs a solution is disabled.
    std::map<const QAction*, bool> entry = itemsShown(driver);
    EXPECT_TRUE(entry[commands.paste]);
    EXPECT_TRUE(entry[commands.copyConfiguration]);
    EXPECT_FALSE(entry[commands.copySolution]);
    EXPECT_FALSE(entry[commands.editBall]);
    for (const QAction* steps : {commands.copySteps, commands.printSteps, commands.saveStepsPdf})
        EXPECT_FALSE(entry[steps]) << steps->text().toStdString();

    driver.enterBall(testBall);
    driver.click(solveButtonId);
    // Solving turns the items round: paste is now disabled, while editing, the solution and the
    // step commands are enabled. Only copying the configuration is possible in both modes.
    std::map<const QAction*, bool> playback = itemsShown(driver);
    EXPECT_FALSE(playback[commands.paste]);
    EXPECT_TRUE(playback[commands.copyConfiguration]);
    EXPECT_TRUE(playback[commands.copySolution]);
    EXPECT_TRUE(playback[commands.editBall]);
    for (const QAction* steps : {commands.copySteps, commands.printSteps, commands.saveStepsPdf})
        EXPECT_TRUE(playback[steps]) << steps->text().toStdString();
}

TEST(EditBallTest, BackToEntryWithTheBallKept)
{
    const Way ways[] = {
        {"F2", [](DialogDriver&) { press(Qt::Key_F2); }},
        {"the menu item", [](DialogDriver& d) { d.dialog.menuCommands().editBall->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        DialogDriver driver;
        driver.enterBall(testBall);
        driver.click(solveButtonId);
        // Three steps into the solution the picture and the step number differ from those at
        // entry, so the checks below show that both are put back.
        driver.clickTimes(stepForwardButtonId, 3);
        way.paste(driver);
        const DialogState& state = driver.dialog.dialogState();
        const PlaybackGuide& guide = driver.dialog.playbackGuide();
        EXPECT_EQ(state.mode, DialogMode::entry);
        EXPECT_FALSE(guide.hasSolution());
        EXPECT_EQ(guide.currentStep(), 0);
        EXPECT_EQ(driver.dialog.ballView().cells, testBall);
        // View 4, with the slider to match, and the cursor at (0, 0) are the values a new dialog
        // starts with.
        EXPECT_EQ(driver.dialog.ballView().viewOffset, 4);
        EXPECT_EQ(driver.sliderValue(), 4);
        EXPECT_EQ(state.cursorRow, 0);
        EXPECT_EQ(state.cursorColumn, 0);
        for (int id : {stepBackButtonId, stepForwardButtonId, solveButtonId, quitButtonId, viewSliderId, redButtonId,
                       darkBlueButtonId})
            EXPECT_TRUE(driver.enabled(id)) << id;
        EXPECT_FALSE(driver.visible(resetButtonId));
        EXPECT_EQ(driver.cellPixel(0, 0), 0xFF0000u); // the cursor marker
        // Visible column 1 under view 4 is model column (1 - 4) modulo 8 = 5. The cell next to the
        // cursor is used because the marker covers the colour at (0, 0).
        EXPECT_EQ(driver.cellPixel(0, 1), toQRgb(displayColor(testBall[5])));

        // One correction, and the ball solves again.
        press(Qt::Key_4);
        EXPECT_EQ(driver.dialog.ballView().cells[4], 4);
    }
}

TEST(EditBallTest, F2InEntryModeDoesNothing)
{
    DialogDriver driver;
    driver.click(redButtonId);
    press(Qt::Key_F2);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    // Red is colour 2, entered at the cursor's first place, model cell 4. The mode alone would not
    // reveal an F2 that threw the entry away.
    EXPECT_EQ(driver.dialog.ballView().cells[4], 2);
}

} // namespace
