// SPDX-License-Identifier: GPL-3.0-or-later
// The words of every step against the pictures the window shows, and the step list, the
// copied steps and the printed sheet of the window.
#include "child_process.h"
#include "model/notation.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "solve/playback_guide.h"
#include "test_support.h"
#include "ui/picture_colors.h"
#include "ui/step_list.h"
#include "ui/step_sheet.h"
#include "ui/words/step_words.h"
#include "ui_dialog_driver.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

namespace {

// What a picture shows: the colour of each visible cell, the red arrows, the red arcs.
struct Seen {
    std::array<std::array<QRgb, visibleColumnCount>, rowCount> cells{};
    std::set<int> redArrows;
    bool leftArc = false;
    bool rightArc = false;
};

Seen look(const QImage& picture)
{
    const int scale = picture.devicePixelRatio() > 1.0 ? 2 : 1;
    const auto at = [&](int x, int y) { return picture.pixel(x * scale, y * scale) & 0xFFFFFF; };
    Seen seen;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column) {
            const SeedPoint seed = BallView::cellSeeds[row * visibleColumnCount + column];
            seen.cells[row][column] = at(seed.x, seed.y);
        }
    for (int arrow = 0; arrow < arrowCount; ++arrow)
        if (at(BallView::arrowSeeds[arrow].x, BallView::arrowSeeds[arrow].y) == shownArrowColor)
            seen.redArrows.insert(arrow);
    seen.leftArc = at(81, 128) == 0xFF0000;
    seen.rightArc = at(344, 128) == 0xFF0000;
    return seen;
}

// Every row shows eight different colours, so a tile that travels can be followed.
BallCells followableBall()
{
    BallCells cells{};
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < columnCount; ++column)
            cells[cellIndex(row, column)] = (column + 3 * row) % columnCount;
    return cells;
}

int shifted(int column, ScreenDirection direction)
{
    return column + (direction == ScreenDirection::right ? 1 : -1);
}

// Picture b is picture a with every visible tile one column further in direction.
void expectTravelled(const Seen& a, const Seen& b, int row, ScreenDirection direction)
{
    for (int column = 0; column < visibleColumnCount; ++column) {
        const int to = shifted(column, direction);
        if (to >= 0 && to < visibleColumnCount) {
            EXPECT_EQ(b.cells[row][to], a.cells[row][column]) << "row " << row << " column " << column;
        }
    }
}

// For every move under every view the playback can start from: what the words say is what
// the pictures before and after the move show.
TEST(StepWordsAgainstPicturesTest, EveryMoveUnderEveryView)
{
    const BallCells ball = followableBall();
    for (BallOp move = firstMove; move <= lastMove; ++move)
        for (int startView = 0; startView <= 8; ++startView) {
            SCOPED_TRACE(opName(move) + " from view " + std::to_string(startView));
            PlaybackGuide guide(playbackOfSolution(ball, opName(move) + "."), startView);
            const GuideStep step = guide.step(0);
            ASSERT_EQ(step.move, move);
            ASSERT_EQ(guide.view(), step.view);
            const Seen before = look(playbackPicture(guide.cells(), guide.view(), guide.nextMove()));
            guide.stepForward();
            ASSERT_EQ(guide.view(), step.view); // the position after the move, under the same view
            const Seen after = look(playbackPicture(guide.cells(), guide.view(), guide.nextMove()));

            if (!step.isFlip) {
                EXPECT_FALSE(step.ballTurn.any());
                EXPECT_EQ(step.view, startView);
                std::set<int> arrowsOnTheSide;
                for (int row = 0; row < rowCount; ++row) {
                    if (row >= step.firstRow && row <= step.lastRow) {
                        expectTravelled(before, after, row, step.direction);
                        // Arrows 0 to 3 stand left of rows 0 to 3, arrows 4 to 7 right of them.
                        arrowsOnTheSide.insert(row + (step.direction == ScreenDirection::right ? 4 : 0));
                    } else {
                        EXPECT_EQ(after.cells[row], before.cells[row]) << "row " << row << " is not named";
                    }
                }
                EXPECT_EQ(before.redArrows, arrowsOnTheSide);
                EXPECT_FALSE(before.leftArc || before.rightArc);
                continue;
            }

            // The flip: only the named half changes, and the red arc stands beside it.
            const int first = step.half == PictureHalf::left ? 0 : 2;
            bool namedHalfChanged = false;
            for (int row = 0; row < rowCount; ++row)
                for (int column = 0; column < visibleColumnCount; ++column) {
                    const bool named = column == first || column == first + 1;
                    if (named)
                        namedHalfChanged |= after.cells[row][column] != before.cells[row][column];
                    else
                        EXPECT_EQ(after.cells[row][column], before.cells[row][column]) << row << "," << column;
                }
            EXPECT_TRUE(namedHalfChanged);
            EXPECT_EQ(before.redArrows, (std::set<int>{8}));
            EXPECT_EQ(before.leftArc, step.half == PictureHalf::left);
            EXPECT_EQ(before.rightArc, step.half == PictureHalf::right);

            // The whole-ball turn, one column at a time from the start view: the visible tiles
            // travel the named way, and the last column brings the flip's view.
            EXPECT_EQ(step.viewBefore, startView);
            int view = startView;
            Seen turning = look(playbackPicture(ball, view, A_NUL));
            for (int column = 0; column < step.ballTurn.columns; ++column) {
                view += step.ballTurn.direction == ScreenDirection::right ? 1 : -1;
                const Seen next = look(playbackPicture(ball, view, A_NUL));
                for (int row = 0; row < rowCount; ++row)
                    expectTravelled(turning, next, row, step.ballTurn.direction);
                turning = next;
            }
            EXPECT_LE(step.ballTurn.columns, 4);
            EXPECT_EQ(turning.cells, look(playbackPicture(ball, step.view, A_NUL)).cells);
        }
}

const BallCells mixedBall = cellsOf("26731054012021655347437667310542");

QString listEntry(const DialogDriver& driver, int row)
{
    return driver.dialog.stepList().item(row)->text();
}

QString stepLine(const DialogDriver& driver)
{
    return qobject_cast<platform::StaticLabel*>(platform::findControl(driver.dialog, stepLineId))->text();
}

// The step line and the highlighted entry of the list say the same at every step, also
// after the person turns the view, which changes the turn before the next flip.
TEST(StepListTest, FollowsThePlaybackAndSaysWhatTheStepLineSays)
{
    DialogDriver driver;
    driver.enterBall(mixedBall);
    driver.dragSliderTo(4);
    driver.click(solveButtonId);
    const StepList& list = driver.dialog.stepList();
    ASSERT_TRUE(list.isVisible());
    ASSERT_EQ(list.count(), 11);
    EXPECT_EQ(listEntry(driver, 10), QString::fromUtf8("Gelöst!"));
    // The template's controls stay where they were; the dialog grew to the right.
    EXPECT_GE(list.geometry().left(), platform::dialogUnitsToPixelsX(389));
    // The focus on the next-step button: Enter and Space step, and go on from where it is.
    EXPECT_TRUE(platform::findControl(driver.dialog, stepForwardButtonId)->hasFocus());
    press(Qt::Key_Return);
    press(Qt::Key_Space);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
    driver.key(stepForwardButtonId, Qt::Key_Home);

    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(driver.dialog.playbackGuide().currentStep(), step);
        EXPECT_EQ(list.currentRow(), step);
        // The same words in the line and in the list.
        const QString line = stepLine(driver);
        if (step < 10) {
            EXPECT_TRUE(line.startsWith(QString("Zug %1 von 10: ").arg(step + 1))) << line.toStdString();
            EXPECT_EQ(listEntry(driver, step),
                      QString("%1. %2").arg(step + 1).arg(line.section(QStringLiteral(": "), 1)));
        } else {
            EXPECT_EQ(listEntry(driver, step), line);
        }
        if (step == 3)
            driver.key(viewSliderId, Qt::Key_End); // view 8: the flip of step 8 now needs 3 columns
        driver.click(stepForwardButtonId);
    }
    EXPECT_EQ(listEntry(driver, 7),
              QString::fromUtf8("8. Ball um 3 Spalten nach rechts drehen, dann rechte Hälfte umdrehen"));

    // A click on an entry goes to its step; Home to the start.
    QListWidget& clickable = const_cast<StepList&>(list);
    const QRect second = clickable.visualItemRect(clickable.item(1));
    QTest::mouseClick(clickable.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 1);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 2);
    // Down and Up in the list go to the next and the previous step.
    clickable.setFocus();
    QTest::keyClick(clickable.viewport(), Qt::Key_Down);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 2);
    EXPECT_EQ(list.currentRow(), 2);
    QTest::keyClick(clickable.viewport(), Qt::Key_Up);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 1);
    QTest::keyClick(platform::findControl(driver.dialog, stepForwardButtonId), Qt::Key_Home);
    EXPECT_EQ(driver.dialog.playbackGuide().currentStep(), 0);
    EXPECT_EQ(driver.dialog.ballView().viewOffset, 4);
    EXPECT_EQ(driver.sliderValue(), 4);
}

// The longest step line, a flip after a turn of the whole ball by 3 columns at move 44 of
// 50, fits the line's place in German and in English.
TEST(StepLineTest, LongestWordsFitTheirPlace)
{
    std::string solution;
    for (int k = 0; k < 50; ++k)
        solution += k == 43 ? "A_TV3." : "A_TL0.";
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        QTranslator translator;
        if (english) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/globulon/translations/globulon_en.qm")));
            QCoreApplication::installTranslator(&translator);
        }
        DialogDriver driver;
        driver.dragSliderTo(0);
        driver.dialog.finishSearch(playbackOfSolution(BallState().cells, solution));
        driver.key(stepForwardButtonId, Qt::Key_End);
        driver.clickTimes(stepBackButtonId, 7);
        const auto* line = qobject_cast<platform::StaticLabel*>(platform::findControl(driver.dialog, stepLineId));
        EXPECT_TRUE(line->text().contains(english ? "Move 44 of 50: Turn the whole ball 3 columns to the right"
                                                  : "Zug 44 von 50: Ball um 3 Spalten nach rechts drehen"))
            << line->text().toStdString();
        const QRect room = line->contentsRect();
        EXPECT_LE(QFontMetrics(line->font())
                      .boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line->text())
                      .height(),
                  room.height());
        EXPECT_GE(line->font().pointSizeF(), 6.0);
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(StepListTest, HiddenByTheMenuAndKeptSo)
{
    {
        DialogDriver driver;
        driver.enterBall(mixedBall);
        driver.click(solveButtonId);
        const int wide = driver.dialog.width();
        driver.dialog.menuCommands().toggleStepList->trigger();
        EXPECT_FALSE(driver.dialog.stepList().isVisible());
        EXPECT_LT(driver.dialog.width(), wide);
    }
    {
        DialogDriver driver;
        driver.enterBall(mixedBall);
        driver.click(solveButtonId);
        EXPECT_FALSE(driver.dialog.stepList().isVisible());
        driver.dialog.menuCommands().toggleStepList->trigger();
        EXPECT_TRUE(driver.dialog.stepList().isVisible());
    }
    DialogDriver again;
    again.enterBall(mixedBall);
    again.click(solveButtonId);
    EXPECT_TRUE(again.dialog.stepList().isVisible());
}

// "Schritte kopieren" gives what the command-line solver writes for the same ball, also
// after the person has stepped and turned the view in the window.
TEST(CopyStepsTest, EqualsTheCommandLineSteps)
{
    const ChildResult solved = runChild(GLOBULON_SOLVE_BIN, {"--steps", digitsOf(mixedBall)});
    ASSERT_EQ(solved.exitStatus, 0);
    DialogDriver driver;
    driver.enterBall(mixedBall);
    driver.dragSliderTo(initialViewOffset); // where the command-line steps start
    driver.click(solveButtonId);
    driver.clickTimes(stepForwardButtonId, 3);
    driver.key(viewSliderId, Qt::Key_Home);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(platform::findControl(driver.dialog, stepForwardButtonId), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), solved.out);
}

// The sheets' fixture: a solution of 44 moves, long enough for several pages.
PlaybackGuide sheetGuide()
{
    return PlaybackGuide(playbackOfSolution(cellsOf("72301076711067350453224665434125"),
                                            "A_TL2.A_TV1.A_TL0.A_TV3.A_TL1.A_TLU.A_TV1.A_TLL.A_TV2.A_TL3."
                                            "A_TLL.A_TLL.A_TV0.A_TV1.A_TL2.A_TV3.A_TV0.A_TLL.A_TV0.A_TV3."
                                            "A_TL3.A_TV0.A_TR3.A_TV3.A_TL1.A_TL3.A_TV3.A_TL0.A_TV1.A_TLU."
                                            "A_TV2.A_TLU.A_TV0.A_TV2.A_TV1.A_TV3.A_TLU.A_TV0.A_TV3.A_TLL."
                                            "A_TV1.A_TLU.A_TV3.A_TLL."),
                         initialViewOffset);
}

// The PDF of a fixture solution: its pages, every step's words in order, a page with ink.
TEST(StepSheetTest, PdfHoldsEveryStepInOrder)
{
    const PlaybackGuide guide = sheetGuide();
    ASSERT_EQ(guide.stepCount(), 44);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(writeStepSheetPdf(pdf, guide, QPageSize::A4));

    const ChildResult info = runChild("/usr/bin/pdfinfo", {pdf.toStdString()});
    ASSERT_EQ(info.exitStatus, 0) << "pdfinfo (poppler-utils) is needed: scripts/install-deps";
    // The ball and three rows of steps on the first page, five rows on the others: 45 entries.
    EXPECT_NE(info.out.find("Pages:           4\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;

    // In the order the sheet writes its texts.
    const ChildResult text = runChild("/usr/bin/pdftotext", {"-raw", pdf.toStdString(), "-"});
    ASSERT_EQ(text.exitStatus, 0);
    const QString flowing = QString::fromStdString(text.out).simplified();
    qsizetype at = flowing.indexOf(QStringLiteral("eingegeben"));
    ASSERT_GE(at, 0);
    for (const GuideStep& step : guide.steps()) {
        const qsizetype found = flowing.indexOf(stepListEntry(step), at);
        ASSERT_GE(found, at) << "step " << step.index + 1 << ": " << stepListEntry(step).toStdString();
        at = found;
    }
    EXPECT_GT(flowing.indexOf(QString::fromUtf8("Gelöst!"), at), at);
    EXPECT_GE(flowing.indexOf(QStringLiteral("Seite 4 von 4")), 0);

    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ChildResult render = runChild(
        "/usr/bin/pdftoppm",
        {"-f", "2", "-l", "2", "-r", "40", "-png", "-singlefile", pdf.toStdString(), prefix.toStdString()});
    ASSERT_EQ(render.exitStatus, 0);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            ink += pixel.lightness() < 128;
            red += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
        }
    EXPECT_GT(ink, page.width() * page.height() / 10); // the black ground of the pictures
    EXPECT_GT(red, 20);                                // arrows and flip marks
}

// On Letter paper, wider and shorter, the sheet keeps every step and counts its pages.
TEST(StepSheetTest, LetterPaper)
{
    const PlaybackGuide guide = sheetGuide();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("letter.pdf"));
    ASSERT_TRUE(writeStepSheetPdf(pdf, guide, QPageSize::Letter));
    const ChildResult info = runChild("/usr/bin/pdfinfo", {pdf.toStdString()});
    EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;
    const ChildResult text = runChild("/usr/bin/pdftotext", {"-raw", pdf.toStdString(), "-"});
    const QString flowing = QString::fromStdString(text.out).simplified();
    qsizetype at = 0;
    for (const GuideStep& step : guide.steps()) {
        at = flowing.indexOf(stepListEntry(step), at);
        ASSERT_GE(at, 0) << "step " << step.index + 1;
    }
    const std::size_t pages = info.out.find("Pages:");
    ASSERT_NE(pages, std::string::npos);
    EXPECT_GE(flowing.indexOf(QStringLiteral("Seite %1 von %1").arg(std::stoi(info.out.substr(pages + 6)))), 0);
}

// The window's command: Qt's file dialog, answered here, then the file.
TEST(StepSheetTest, SavedFromTheWindowMenu)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Blatt.pdf"));
    DialogDriver driver;
    driver.enterBall(mixedBall);
    driver.click(solveButtonId);
    ModalAnswer answer(&driver.dialog, [&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        files->selectFile(pdf);
        static_cast<QDialog*>(files)->accept(); // QFileDialog's own is protected
    });
    driver.dialog.menuCommands().saveStepsPdf->trigger();
    EXPECT_EQ(answer.answered(), 1);
    EXPECT_TRUE(QFileInfo(pdf).size() > 1000);

    // A place that cannot be written: a message, and the window stays as it was.
    std::vector<platform::MessageBoxRequest> shown;
    platform::ScopedMessageBoxPresenter presenter([&](const platform::MessageBoxRequest& request) {
        shown.push_back(request);
        return platform::IDOK;
    });
    ModalAnswer nowhere(&driver.dialog, [&](QWidget* modal) {
        auto* files = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(files, nullptr);
        files->selectFile(dir.filePath(QStringLiteral("no/such/folder/Blatt.pdf")));
        static_cast<QDialog*>(files)->accept(); // QFileDialog's own is protected
    });
    driver.dialog.menuCommands().saveStepsPdf->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QStringLiteral("no/such/folder"))) << shown[0].text.toStdString();
    EXPECT_EQ(driver.dialog.dialogState().mode, DialogMode::playback);
}

} // namespace
