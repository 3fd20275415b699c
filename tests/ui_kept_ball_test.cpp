// SPDX-License-Identifier: GPL-3.0-or-later
// The entered ball kept between runs: written at every change, back at the next start with
// its solution and step, and whatever cannot be read set aside.
#include "message_box_recorder.h"
#include "test_support.h"
#include "ui/ball_keeper.h"
#include "ui/entry/kept_ball.h"
#include "ui_dialog_driver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Checks that the entered ball, with its solution and step, survives from one window to the next
// in a file inside a folder handed to the dialog. A test makes a temporary folder, opens a
// DialogDriver on it and reads the file back with keptIn, or plants a file with writeFile before
// the window starts. A further driver on the same folder stands for the next start. The folder
// object is declared before the drivers that use it, so it outlives them. The last test opens no
// window and checks how the environment decides the folder.
QString keptFile(const QTemporaryDir& folder)
{
    return folder.filePath("ball.txt");
}

// A file that cannot be opened gives the same empty array as an empty file; QFile::exists tells
// the two apart.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the file afresh at every call, so it shows what is on disk at that moment. A fault is
// recorded as a failure without stopping the test, and the ball is returned all the same.
KeptBall keptIn(const QTemporaryDir& folder)
{
    const QByteArray text = contentsOf(keptFile(folder));
    // The string_view only points into text, so the array is a named variable that lives until the
    // reading is done.
    const KeptBallReading reading = readKeptBall(std::string_view(text.constData(), std::size_t(text.size())));
    EXPECT_EQ(reading.fault, KeptBallFault::none) << text.toStdString();
    return reading.ball;
}

// Returns void because ASSERT_TRUE requires it; a failure leaves this function only, and the
// caller goes on. QFile closes the file at the end of the function, so the contents are written
// out before a window looks for them.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

TEST(KeptBallWindowTest, EveryChangeIsWrittenAndComesBackAtStart)
{
    const QTemporaryDir folder;
    {
        // The checks run inside the block, straight after the changes, and so show that writing
        // does not wait for the window to close. The end of the block then ends this window before
        // the second opens.
        DialogDriver first(folder.path());
        EXPECT_FALSE(QFile::exists(keptFile(folder))); // nothing changed yet
        press(Qt::Key_3);
        EXPECT_EQ(keptIn(folder).entry, first.dialog.ballEntry());
        first.click(DialogDriver::buttonOf(6));
        press(Qt::Key_Delete);
        press(Qt::Key_5);
        EXPECT_EQ(keptIn(folder).entry, first.dialog.ballEntry());
        EXPECT_FALSE(keptIn(folder).solution);
    }
    // The file is all there is: a second window as after a crash.
    DialogDriver second(folder.path());
    // The same changes made on a BallEntry without a window: 3 and 6 are painted and cleared away,
    // and only the 5 remains.
    BallEntry expected;
    expected.paint(3);
    expected.paint(6);
    expected.clear();
    expected.paint(5);
    EXPECT_EQ(second.dialog.ballEntry(), expected);
    EXPECT_EQ(second.dialog.ballView().cells, expected.cells());
    EXPECT_EQ(second.dialog.dialogState().mode, DialogMode::entry);
    EXPECT_TRUE(second.dialog.noticeLine().contains("letzten Mal")) << second.dialog.noticeLine().toStdString();
    EXPECT_EQ(second.dialog.entryCounts().message(), second.dialog.noticeLine());

    // Undo clears it, and the file follows.
    press(Qt::Key_Z, Qt::ControlModifier);
    // The change taken back is the 5, which was painted on a ball that Delete had emptied, so
    // nothing is left. This window has painted nothing of its own.
    EXPECT_TRUE(second.dialog.ballEntry().isEmpty());
    EXPECT_TRUE(keptIn(folder).entry.isEmpty());
    EXPECT_FALSE(second.dialog.noticeLine().contains("letzten Mal"));
}

TEST(KeptBallWindowTest, TheSolutionComesBackAtItsStepAndResetClearsIt)
{
    const QTemporaryDir folder;
    // Declared outside the blocks so that the second window's solution can be compared with the
    // first one's.
    std::string solution;
    {
        DialogDriver first(folder.path());
        first.enterBall(testBall);
        first.click(solveButtonId);
        // The three clicks below reach step 3 only if the solution is at least that long.
        ASSERT_GE(first.dialog.playbackGuide().stepCount(), 3);
        first.clickTimes(stepForwardButtonId, 3);
        solution = first.dialog.playbackGuide().solutionText();
        const KeptBall kept = keptIn(folder);
        // Stops the test if no solution was kept, because the next line goes through the optional.
        ASSERT_TRUE(kept.solution);
        EXPECT_EQ(kept.solution->step, 3);
    }
    {
        DialogDriver second(folder.path());
        const MainDialog& dialog = second.dialog;
        ASSERT_EQ(dialog.dialogState().mode, DialogMode::playback);
        EXPECT_EQ(dialog.playbackGuide().solutionText(), solution);
        EXPECT_EQ(dialog.playbackGuide().currentStep(), 3);
        // The picture has to show the ball as the guide has it at step 3, not the ball as it was
        // entered.
        EXPECT_EQ(dialog.ballView().cells, dialog.playbackGuide().cells());
        EXPECT_TRUE(second.visible(resetButtonId));
        EXPECT_FALSE(second.enabled(solveButtonId));
        EXPECT_TRUE(second.visible(stepLineId));
        EXPECT_TRUE(dialog.noticeLine().contains("letzten Mal"));
        second.click(stepBackButtonId);
        // Stepping counts as a change to keep: one step back from 3 is in the file at once.
        EXPECT_EQ(keptIn(folder).solution->step, 2);
        EXPECT_TRUE(dialog.noticeLine().isEmpty()); // said once, until the first change

        // Answers Yes to a message box, so that the reset goes through. It must exist before the
        // click.
        const MessageBoxRecorder yes(platform::IDYES);
        second.click(resetButtonId);
        // keptIn expects a readable text here as well: after Reset the file is one that holds an
        // empty ball.
        EXPECT_TRUE(keptIn(folder).entry.isEmpty());
        EXPECT_FALSE(keptIn(folder).solution);
    }
    DialogDriver third(folder.path());
    EXPECT_TRUE(third.dialog.ballEntry().isEmpty());
    EXPECT_EQ(third.dialog.dialogState().mode, DialogMode::entry);
    // An empty ball read from the file is not announced as one that came back.
    EXPECT_FALSE(third.dialog.noticeLine().contains("letzten Mal"));
}

TEST(KeptBallWindowTest, AFileThatIsNoBallIsSetAsideAndTheWindowStartsEmpty)
{
    // The text of a sound file, from which three of the cases are made by a cut or an edit. The
    // edits rely on the exact words being in the text: if "cursor 0 0 4" did not occur, replace
    // would change nothing and the ball would come back.
    const QByteArray good = QByteArray::fromStdString(keptBallText({BallEntry(testBall), std::nullopt}));
    const struct {
        const char* name;
        QByteArray contents;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.left(good.size() / 2)},
        {"damaged", QByteArray(good).replace("cursor 0 0 4", "cursor 0 0 x")},
        {"foreign", "<?xml version=\"1.0\"?>\n<ball/>\n"},
        {"a later version", QByteArray(good).replace("globulon-ball 1", "globulon-ball 7")},
        {"huge", QByteArray(200 * 1024, '7')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir folder;
        // Planted before the driver is built, because the window looks for the file when it
        // starts.
        writeFile(keptFile(folder), c.contents);
        DialogDriver driver(folder.path());
        EXPECT_TRUE(driver.dialog.ballEntry().isEmpty());
        EXPECT_FALSE(driver.dialog.noticeLine().isEmpty());
        EXPECT_TRUE(driver.dialog.noticeLine().contains("beiseitegelegt")) << driver.dialog.noticeLine().toStdString();
        // Kept for the user to look at, out of the way of the next change.
        EXPECT_EQ(contentsOf(keptFile(folder) + ".bad"), c.contents);
        // The file is moved and not copied, so its name is free and the key below leads to a new
        // file.
        EXPECT_FALSE(QFile::exists(keptFile(folder)));
        press(Qt::Key_4);
        EXPECT_EQ(keptIn(folder).entry, driver.dialog.ballEntry());
    }
}

// What cannot be read at all (a folder where the file should be; a file without read
// permission, for users other than the superuser) is set aside as well.
TEST(KeptBallWindowTest, AnUnreadableFileIsSetAside)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("ball.txt"));
    {
        DialogDriver driver(folder.path());
        EXPECT_TRUE(driver.dialog.ballEntry().isEmpty());
        EXPECT_TRUE(driver.dialog.noticeLine().contains("beiseitegelegt")) << driver.dialog.noticeLine().toStdString();
        // It is still a folder under the new name, so it was renamed as it stood. That frees
        // ball.txt for the file that the next key writes.
        EXPECT_TRUE(QFileInfo(keptFile(folder) + ".bad").isDir());
        press(Qt::Key_6);
        EXPECT_EQ(keptIn(folder).entry, driver.dialog.ballEntry());
    }
    if (geteuid() != 0) {
        const QTemporaryDir locked;
        writeFile(keptFile(locked), QByteArray::fromStdString(keptBallText({BallEntry(testBall), std::nullopt})));
        // Renaming takes write permission on the folder and none on the file, so a file that
        // cannot be read can still be set aside.
        QFile::setPermissions(keptFile(locked), QFileDevice::WriteOwner);
        DialogDriver driver(locked.path());
        EXPECT_TRUE(driver.dialog.ballEntry().isEmpty());
        EXPECT_TRUE(QFile::exists(keptFile(locked) + ".bad"));
    }
}

TEST(KeptBallWindowTest, AFolderThatTakesNothingSaysSoOnceAndTheWindowWorks)
{
    const QTemporaryDir base;
    writeFile(base.filePath("not-a-folder"), "a file where the folder should be");
    // The first path is a plain file and the second lies beneath it, so neither can serve as a
    // folder or be created as one.
    const QStringList folders{base.filePath("not-a-folder"), base.filePath("not-a-folder/globulon")};
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        DialogDriver driver(folder);
        EXPECT_TRUE(driver.dialog.noticeLine().contains("nicht aufbewahrt"))
            << driver.dialog.noticeLine().toStdString();
        driver.enterBall(testBall);
        // Entering works as usual although no change can be written.
        EXPECT_EQ(driver.dialog.ballEntry().cells(), testBall);
        EXPECT_TRUE(driver.dialog.noticeLine().isEmpty()); // once
        driver.click(solveButtonId);
        EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
        // Nothing kept: ending says that the ball is lost.
        const MessageBoxRecorder boxes(platform::IDNO);
        driver.click(quitButtonId);
        // Checked with ASSERT because the next line reads the first box; one question is expected,
        // no more.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, QString("Der eingegebene Ball geht verloren. Globulon beenden?"));
        // The recorder answered No, so the window has to stay open.
        EXPECT_TRUE(driver.dialog.isVisible());
    }
    if (geteuid() != 0) { // the superuser writes into any folder
        const QTemporaryDir readOnly;
        // Read and execute permission let the window look into the folder, but no file can be
        // created there.
        QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        DialogDriver driver(readOnly.path());
        EXPECT_TRUE(driver.dialog.noticeLine().contains("nicht aufbewahrt"));
        press(Qt::Key_1);
        EXPECT_EQ(driver.dialog.ballEntry().cells()[cellIndex(0, 4)], 1);
        // Write permission comes back for a moment so that writeFile can put a ball there.
        QFile::setPermissions(readOnly.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A ball kept there before comes back, and the line says both.
        writeFile(keptFile(readOnly), QByteArray::fromStdString(keptBallText({BallEntry(testBall), std::nullopt})));
        // Taken away again before the next window starts: it can read the ball but cannot write.
        QFile::setPermissions(readOnly.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        DialogDriver again(readOnly.path());
        EXPECT_EQ(again.dialog.ballEntry().cells(), testBall);
        EXPECT_TRUE(again.dialog.noticeLine().contains("letzten Mal"));
        EXPECT_TRUE(again.dialog.noticeLine().contains("nicht aufbewahrt"));
        // QTemporaryDir deletes the folder at the end of the block, and removing ball.txt takes
        // write permission on the folder.
        QFile::setPermissions(readOnly.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(KeptBallWindowTest, TwoWindowsAtOnceTheLastChangeWins)
{
    const QTemporaryDir folder;
    DialogDriver first(folder.path());
    DialogDriver second(folder.path());
    // Each window holds its own ball and writes it whole over the other's. In round 0 the file
    // first has the first window's 0, then the second window's 3 and no longer the 0.
    for (int round = 0; round < 20; ++round) {
        first.click(DialogDriver::buttonOf(round % colorCount));
        EXPECT_EQ(keptIn(folder).entry, first.dialog.ballEntry());
        second.click(DialogDriver::buttonOf((round + 3) % colorCount));
        EXPECT_EQ(keptIn(folder).entry, second.dialog.ballEntry());
    }
    // QDir::Hidden is needed because a leftover whose name begins with a dot would not be listed
    // otherwise.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ball.txt"}); // no temporary left
}

// The folder by the XDG rules: an absolute $XDG_STATE_HOME, else ~/.local/state; a relative
// path counts as unset.
TEST(KeptBallWindowTest, TheFolderFollowsTheXdgRules)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // qgetenv gives an empty array for an unset variable and for an empty one alike, so this flag
    // is needed to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QString fallback = QDir::homePath() + "/.local/state/globulon";
    const struct {
        const char* value; // nullptr: unset
        QString folder;
    } cases[] = {
        {"/var/tmp/state", "/var/tmp/state/globulon"},
        {"state", fallback},
        {"./state", fallback},
        {"", fallback},
        {nullptr, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        if (c.value)
            qputenv("XDG_STATE_HOME", c.value);
        else
            qunsetenv("XDG_STATE_HOME");
        // The cases run in one process, so the folder has to be worked out from the environment at
        // each call. EXPECT lets the loop run on to the restoring below even after a mismatch.
        EXPECT_EQ(BallKeeper::standardFolder(), c.folder);
    }
    // The variable belongs to the whole process; left changed, it would reach the tests that run
    // later.
    if (wasSet)
        qputenv("XDG_STATE_HOME", saved);
    else
        qunsetenv("XDG_STATE_HOME");
}

} // namespace
