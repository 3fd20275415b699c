// SPDX-License-Identifier: GPL-3.0-or-later
// Entry by 32 clicks, emptying cells, undo and redo of every change, a paste that asks
// before it replaces a ball, the help, and the solve commands' shortcuts.
#include "corner_digit_check.h"
#include "message_box_recorder.h"
#include "platform/color_button.h"
#include "test_support.h"
#include "ui/configuration_clipboard.h"
#include "ui/help_text.h"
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

BallCells emptyCells()
{
    BallCells cells;
    cells.fill(notEntered);
    return cells;
}

TEST(ColourClickTest, ThirtyTwoClicksEnterAWholeBall)
{
    DialogDriver driver;
    for (int i = 0; i < 16; ++i) {
        driver.click(DialogDriver::buttonOf(testBall[std::size_t(driver.dialog.ballEntry().cursorCell())]));
        // Each click goes on to the next cell, as a digit key does.
        EXPECT_EQ(driver.dialog.ballEntry().place(), (EntryPlace{(i + 1) / 4 % 4, (i + 1) % 4, i < 15 ? 4 : 0}));
    }
    // The view turned after the last visible cell, and the slider with it.
    EXPECT_EQ(driver.sliderValue(), 0);
    for (int i = 0; i < 16; ++i)
        driver.click(DialogDriver::buttonOf(testBall[std::size_t(driver.dialog.ballEntry().cursorCell())]));
    EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    EXPECT_EQ(driver.dialog.ballEntry().place(), (EntryPlace{0, 0, 4}));
    EXPECT_EQ(driver.sliderValue(), 4);
}

TEST(ColourClickTest, EachButtonShowsItsKey)
{
    DialogDriver driver;
    for (int id = firstColorButtonId; id <= lastColorButtonId; ++id) {
        SCOPED_TRACE(id);
        const BallColor code = colorOfButton(id);
        auto* button = qobject_cast<ColorButton*>(platform::findControl(driver.dialog, id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->cornerText(), QString::number(code));
        EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" färben (Taste %1)").arg(code)))
            << button->toolTip().toStdString();
        // The key written on it paints its colour.
        platform::findControl(driver.dialog, quitButtonId)->setFocus();
        const int cell = driver.dialog.ballEntry().cursorCell();
        press(static_cast<Qt::Key>(Qt::Key_0 + code));
        EXPECT_EQ(driver.dialog.ballView().cells[std::size_t(cell)], code);
    }
    EXPECT_EQ(platform::findControl(driver.dialog, redButtonId)->toolTip(), QString("Rot färben (Taste 2)"));
}

// At the screen's own density here; the density tests look at 1.5 and 2.
TEST(ColourClickTest, TheKeyOnEachButtonIsLegible)
{
    DialogDriver driver;
    platform::findControl(driver.dialog, quitButtonId)->setFocus();
    for (int id = firstColorButtonId; id <= lastColorButtonId; ++id) {
        SCOPED_TRACE(id);
        auto* button = qobject_cast<ColorButton*>(platform::findControl(driver.dialog, id));
        ASSERT_NE(button, nullptr);
        expectLegibleCornerDigit(*button);
    }
}

TEST(ClearCellTest, DeleteAndMinusEmptyTheCellAndGoOn)
{
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Minus}) {
        SCOPED_TRACE(key);
        DialogDriver driver;
        press(Qt::Key_1);
        press(Qt::Key_2);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(key);
        BallCells expected = emptyCells();
        expected[cellIndex(0, 5)] = 2;
        EXPECT_EQ(driver.dialog.ballView().cells, expected);
        EXPECT_EQ(driver.dialog.ballEntry().place(), (EntryPlace{0, 1, 4}));
        press(Qt::Key_Z, Qt::ControlModifier);
        expected[cellIndex(0, 4)] = 1;
        EXPECT_EQ(driver.dialog.ballView().cells, expected);
    }
}

TEST(UndoTest, EveryChangeUndoesAndRedoesByKeysAndMenu)
{
    DialogDriver driver;
    // What the window shows of the ball after each change: the cells entered, the mode.
    struct Station {
        BallCells cells;
        DialogMode mode;
        bool operator==(const Station&) const = default;
    };
    const auto now = [&] { return Station{driver.dialog.ballEntry().cells(), driver.dialog.dialogState().mode}; };
    std::vector<Station> seen{now()};
    press(Qt::Key_3);
    seen.push_back(now());
    driver.click(DialogDriver::buttonOf(5));
    seen.push_back(now());
    press(Qt::Key_Delete); // an empty cell stays empty: no change
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_Minus);
    seen.push_back(now());
    QGuiApplication::clipboard()->setText(copiedConfiguration(testBall));
    {
        const MessageBoxRecorder yes(IDYES);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(yes.shown().size(), 1u);
    }
    // A solve is no change of the ball; the playback is what Reset leaves.
    driver.click(solveButtonId);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    driver.clickTimes(stepForwardButtonId, 2);
    seen.push_back(now());
    {
        const MessageBoxRecorder yes(IDYES);
        driver.click(resetButtonId);
    }
    seen.push_back(now());
    ASSERT_EQ(seen.size(), 6u);
    ASSERT_EQ(seen.back(), (Station{emptyCells(), DialogMode::entry}));

    // Back through Reset (to the playback at its step), the paste, the paints; then forward
    // again, by each way there is.
    const std::vector<std::function<void()>> undoWays{
        [&] { QTest::keyClick(platform::findControl(driver.dialog, quitButtonId), Qt::Key_Z, Qt::ControlModifier); },
        [&] { driver.dialog.menuCommands().undo->trigger(); },
    };
    const std::vector<std::function<void()>> redoWays{
        [&] {
            QTest::keyClick(platform::findControl(driver.dialog, quitButtonId), Qt::Key_Z,
                            Qt::ControlModifier | Qt::ShiftModifier);
        },
        [&] { QTest::keyClick(platform::findControl(driver.dialog, quitButtonId), Qt::Key_Y, Qt::ControlModifier); },
        [&] { driver.dialog.menuCommands().redo->trigger(); },
    };
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
        undoWays[i % undoWays.size()]();
        EXPECT_EQ(now(), seen[i]) << "undo to " << i;
        if (now().mode == DialogMode::playback) {
            EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
        }
    }
    undoWays[0](); // at the start: nothing more
    EXPECT_EQ(now(), seen.front());
    for (std::size_t i = 1; i < seen.size(); ++i) {
        redoWays[i % redoWays.size()]();
        EXPECT_EQ(now(), seen[i]) << "redo to " << i;
    }
}

// Undo after "Ball bearbeiten" returns to the playback at its step, and then goes on with
// the changes before the solve.
TEST(UndoTest, EditBallUndoesBackToThePlayback)
{
    DialogDriver driver;
    driver.enterBall(testBall);
    driver.click(solveButtonId);
    driver.clickTimes(stepForwardButtonId, 2);
    press(Qt::Key_F2);
    ASSERT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    QWidget* focus = platform::findControl(driver.dialog, quitButtonId);
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
    EXPECT_EQ(driver.dialog.ballView().cells, driver.dialog.playbackGuide().cells());
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier); // the last colour click
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::entry);
    BallCells lastUndone = testBall;
    lastUndone[cellIndex(3, 3)] = notEntered;
    EXPECT_EQ(driver.dialog.ballView().cells, lastUndone);
}

TEST(UndoTest, MenuItemsFollowWhatCanBeUndone)
{
    DialogDriver driver;
    // As the menu shows them when it opens.
    const auto enabled = [&](const QAction* item) {
        std::map<const QAction*, bool> shown;
        ModalAnswer answer(&driver.dialog, [&](QWidget* popup) {
            for (QAction* action : popup->actions())
                if (!action->isSeparator())
                    shown[action] = action->isEnabled();
            QTest::keyClick(popup, Qt::Key_Escape);
        });
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), driver.dialog.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&driver.dialog, &menuKey);
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(shown.count(item), 1u) << "no item " << item->text().toStdString();
        return shown[item];
    };
    QWidget* focus = platform::findControl(driver.dialog, redButtonId); // the menu takes the focus while it is open
    EXPECT_FALSE(enabled(driver.dialog.menuCommands().undo));
    EXPECT_FALSE(enabled(driver.dialog.menuCommands().redo));
    QTest::keyClick(focus, Qt::Key_4);
    EXPECT_TRUE(enabled(driver.dialog.menuCommands().undo));
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(enabled(driver.dialog.menuCommands().undo));
    EXPECT_TRUE(enabled(driver.dialog.menuCommands().redo));
}

TEST(PasteTest, PasteOverAnEnteredBallAsksFirst)
{
    DialogDriver driver;
    QGuiApplication::clipboard()->setText(copiedConfiguration(testBall));
    {
        // Over an empty ball: no question.
        const MessageBoxRecorder none;
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(none.shown().empty());
        EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    }
    press(Qt::Key_0); // changed by hand
    const BallCells entered = driver.dialog.ballView().cells;
    {
        MessageBoxRecorder boxes(IDNO);
        press(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(boxes.shown().size(), 1u);
        const MessageBoxRequest& asked = boxes.shown()[0];
        EXPECT_EQ(asked.text, QString("Den eingegebenen Ball ersetzen?"));
        EXPECT_EQ(asked.caption, QString("Konfiguration einfügen"));
        EXPECT_EQ(asked.buttons, MessageButtons::yesNo); // "Nein" preselected
        EXPECT_EQ(asked.owner, &driver.dialog);
        EXPECT_EQ(driver.dialog.ballView().cells, entered);
        boxes.answerWith(IDYES);
        driver.dialog.menuCommands().paste->trigger();
        EXPECT_EQ(boxes.shown().size(), 2u);
        EXPECT_EQ(driver.dialog.ballView().cells, testBall);
    }
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(driver.dialog.ballView().cells, entered);
}

TEST(HelpTest, FOneAndTheMenuShowTheHelp)
{
    DialogDriver driver;
    const MessageBoxRecorder boxes;
    press(Qt::Key_F1);
    driver.dialog.menuCommands().help->trigger();
    platform::findControl(driver.dialog, viewSliderId)->setFocus();
    press(Qt::Key_F1);
    ASSERT_EQ(boxes.shown().size(), 3u);
    for (const MessageBoxRequest& shown : boxes.shown()) {
        EXPECT_EQ(shown.caption, helpCaption());
        EXPECT_EQ(shown.text, helpText());
        EXPECT_EQ(shown.owner, &driver.dialog);
    }
    // It speaks of the ways to enter, the counts, both solve commands and the playback keys.
    for (const char* word : {"0 bis 7", "Klick", "Strg+V", "Strg+Z", "Zählung", "Lösung berechnen!", "Kurze Lösung",
                             "F6", "Strg+Eingabe", "Pfeil rechts", "Pos1"})
        EXPECT_TRUE(helpText().contains(QString::fromUtf8(word))) << word;
    EXPECT_TRUE(driver.dialog.entryCounts().message().contains("F1")); // the hint says where help is
}

TEST(HintTest, WhileTheBallIsEmptyAHintSaysWhereToBegin)
{
    DialogDriver driver;
    EXPECT_TRUE(driver.dialog.noticeLine().contains("Oben links")) << driver.dialog.noticeLine().toStdString();
    EXPECT_EQ(driver.dialog.entryCounts().message(), driver.dialog.noticeLine());
    press(Qt::Key_2);
    EXPECT_TRUE(driver.dialog.noticeLine().isEmpty());
    EXPECT_TRUE(driver.dialog.entryCounts().message().isEmpty());
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(driver.dialog.noticeLine().contains("Oben links"));
}

TEST(ShortcutTest, CtrlReturnSolvesShortCtrlShiftReturnSolves)
{
    {
        // On an empty ball both commands say why not, as their buttons do.
        DialogDriver driver;
        const MessageBoxRecorder boxes;
        press(Qt::Key_Return, Qt::ControlModifier);
        press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(boxes.shown().size(), 3u);
        for (const MessageBoxRequest& shown : boxes.shown())
            EXPECT_EQ(shown.caption, QString("Nicht möglich"));
        EXPECT_TRUE(driver.dialog.isVisible()); // Return alone would have ended the program
    }
    DialogDriver driver;
    driver.enterBall(testBall);
    press(Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    driver.waitForSearch();
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
    // The tooltips name them.
    EXPECT_TRUE(platform::findControl(driver.dialog, solveButtonId)->toolTip().contains("Strg+Umschalt+Eingabe"));
    EXPECT_TRUE(platform::findControl(driver.dialog, shortSolveButtonId)->toolTip().contains("Strg+Eingabe"));
}

} // namespace
