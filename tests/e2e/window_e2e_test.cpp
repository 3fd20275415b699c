// SPDX-License-Identifier: GPL-3.0-or-later
// The real globulon binary under its own Xvfb, used as a person uses it: mouse clicks
// through xdotool, screenshots through a small tool of our own (e2e/shot_tool.cpp), checked at the pixels of
// the cell seeds and arrows.
#include "model/ball_state.h"
#include "model/configuration_text.h"
#include "model/notation.h"
#include "platform/dialog_units.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "shortsolver/short_solver.h"
#include "solve/solve_configuration.h"
#include "tests/address_sanitizer.h"
#include "ui/ball_view.h"
#include "ui/color_buttons.h"
#include "ui/dialog_state.h"
#include "ui/flip_mark.h"
#include "ui/picture_colors.h"
#include "ui/search_jobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int pictureX = 8;
constexpr int pictureY = 8;
constexpr int waitMs = 15000;
// A first table build of the short solver: 12 s alone, minutes on a loaded machine or
// under the sanitizers.
constexpr int searchWaitMs = 20 * waitMs;

// Scrambled by A_TL1, A_TL1, A_TV2, A_TV3: three flips and two turns solve it.
const char scrambled[] = "67034512456123126703457067034512";
// Drawn at random: about twenty moves from solved.
const char thoroughlyScrambled[] = "20253674532471763410625073151460";
// The window's short search visits this many positions, so that its answer repeats here:
// about two seconds with the tables read, long enough for clicks meant to be lost. The
// instrumented program visits them several times slower: a third of them lasts as long.
#ifdef GLOBULON_ASAN
const char shortSearchNodes[] = "1000000";
#else
const char shortSearchNodes[] = "3000000";
#endif

struct Result {
    int exitCode = -1;
    QByteArray out;
};

Result run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
           int timeoutMs = waitMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Result result;
    if (!process.waitForStarted(timeoutMs))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    return result;
}

QPoint centreOf(int controlId)
{
    for (const platform::ControlTemplate& control : dialogTemplate(mainDialogId).controls)
        if (control.id == controlId)
            return platform::dialogUnitsToPixels(control.x, control.y, control.width, control.height).center();
    return {};
}

QRect rectOf(int controlId)
{
    for (const platform::ControlTemplate& control : dialogTemplate(mainDialogId).controls)
        if (control.id == controlId)
            return platform::dialogUnitsToPixels(control.x, control.y, control.width, control.height);
    return {};
}

// One X server of our own, on a display number it picks itself.
class VirtualScreen {
public:
    // scale: Qt scales the window by this much (QT_SCALE_FACTOR), on a screen large enough.
    explicit VirtualScreen(int scale = 1)
    {
        server_.setProgram(QStringLiteral("Xvfb"));
        // Room for the dialog with its step list and the 3-D view beside it.
        const QString size = QStringLiteral("%1x%2x24").arg(1920 * scale).arg(1080 * scale);
        server_.setArguments({"-displayfd", "1", "-screen", "0", size, "-nolisten", "tcp"});
        server_.start();
        if (!server_.waitForStarted(waitMs))
            return;
        QElapsedTimer timer;
        timer.start();
        QByteArray line;
        while (!line.contains('\n') && timer.elapsed() < waitMs) {
            server_.waitForReadyRead(200);
            line += server_.readAllStandardOutput();
        }
        if (line.trimmed().isEmpty())
            return;
        display_ = QStringLiteral(":") + QString::fromLatin1(line.trimmed());
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("DISPLAY", display_);
        environment_.remove("WAYLAND_DISPLAY");
        environment_.remove("QT_QPA_PLATFORM");
        // German unless a test asks for another language; UTF-8, so that xdotool reads
        // window titles with umlauts.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment_.remove(name);
        environment_.insert("LANG", "C.UTF-8");
        // What the program keeps (the step list's choice) stays with this screen.
        environment_.insert("XDG_CONFIG_HOME", settings_.path());
        environment_.insert("XDG_STATE_HOME", settings_.path() + QStringLiteral("/state"));
        if (scale != 1)
            environment_.insert("QT_SCALE_FACTOR", QString::number(scale));
    }

    ~VirtualScreen()
    {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    bool ready() const { return !display_.isEmpty(); }
    const QProcessEnvironment& environment() const { return environment_; }

private:
    QProcess server_;
    QTemporaryDir settings_;
    QString display_;
    QProcessEnvironment environment_;
};

// The program's window, found by its title, with clicks and screenshots. Clicks are
// given in the window's own units and land at the screen's pixels, scale times as many.
class Window {
public:
    Window(const QProcessEnvironment& environment, const QString& title, int scale = 1)
        : environment_(environment), title_(title), scale_(scale)
    {
        const Result found = run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
                                 environment_);
        id_ = QString::fromLatin1(found.out.trimmed().split('\n').value(0));
    }

    ~Window()
    {
        // The shot tool ends when its input closes, like any program the test starts.
        if (shots_) {
            shots_->closeWriteChannel();
            if (!shots_->waitForFinished(waitMs))
                shots_->kill();
        }
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool found() const { return !id_.isEmpty(); }

    // Several clicks in one xdotool run, at client coordinates.
    bool click(const std::vector<QPoint>& points)
    {
        QStringList arguments;
        for (const QPoint& point : points)
            arguments << "mousemove"
                      << "--window" << id_ << QString::number(point.x() * scale_) << QString::number(point.y() * scale_)
                      << "click"
                      << "1"
                      << "sleep"
                      << "0.01";
        return run("xdotool", arguments, environment_).exitCode == 0;
    }

    bool rightClick(QPoint point)
    {
        return run("xdotool",
                   {"mousemove", "--window", id_, QString::number(point.x() * scale_),
                    QString::number(point.y() * scale_), "click", "3"},
                   environment_)
                   .exitCode
            == 0;
    }

    // Keys to the focused window, which may be a popup of this one.
    bool keys(const QStringList& names)
    {
        return run("xdotool", QStringList{"key", "--delay", "50"} + names, environment_).exitCode == 0;
    }

    // Keys typed into this window, one after the other.
    bool type(const QStringList& names)
    {
        return run("xdotool", QStringList{"windowfocus", "--sync", id_, "key", "--delay", "30"} + names, environment_)
                   .exitCode
            == 0;
    }

    bool key(const QString& name)
    {
        return run("xdotool", {"windowfocus", "--sync", id_, "key", name}, environment_).exitCode == 0;
    }

    // Polls the X server until another visible window of the program shows, a popup menu
    // or a box: keys sent before it is there would reach the dialog instead.
    bool waitForAnotherWindow(qint64 pid) const
    {
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < waitMs) {
            const Result found = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)},
                                     environment_);
            for (const QByteArray& id : found.out.trimmed().split('\n'))
                if (!id.isEmpty() && QString::fromLatin1(id) != id_)
                    return true;
            QThread::msleep(30);
        }
        return false;
    }

    // Gives this window the keyboard, as a click on its title would.
    bool focus() const { return run("xdotool", {"windowfocus", "--sync", id_}, environment_).exitCode == 0; }

    bool gone() const
    {
        return run("xdotool", {"search", "--onlyvisible", "--name", "^" + title_ + "$"}, environment_).out.isEmpty();
    }

    // In the screen's pixels; its device pixel ratio says how many per unit of the window.
    // Null when the shot tool could not be started or gave no picture.
    QImage screenshot() const
    {
        if (!shots_) {
            shots_ = std::make_unique<QProcess>();
            // The tool takes the screen's pixels as they are, unscaled.
            QProcessEnvironment unscaled = environment_;
            unscaled.remove("QT_SCALE_FACTOR");
            shots_->setProcessEnvironment(unscaled);
            shots_->start(QStringLiteral(GLOBULON_SHOT_TOOL), QStringList());
            if (!shots_->waitForStarted(waitMs))
                return {};
        }
        shots_->write(id_.toLatin1() + '\n');
        const QByteArray size = readFromShots(-1);
        const QList<QByteArray> fields = size.trimmed().split(' ');
        const int width = fields.value(0).toInt();
        const int height = fields.size() == 2 ? fields.value(1).toInt() : 0;
        if (width <= 0 || height <= 0)
            return {};
        const QByteArray pixels = readFromShots(qint64{width} * height * 4);
        if (pixels.size() != qint64{width} * height * 4)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), pixels.constData() + qint64{y} * width * 4, std::size_t(width) * 4);
        image.setDevicePixelRatio(scale_);
        return image;
    }

private:
    // A line (bytes < 0) or so many bytes from the shot tool, as far as they came in time.
    QByteArray readFromShots(qint64 bytes) const
    {
        QElapsedTimer timer;
        timer.start();
        QByteArray got;
        for (;;) {
            if (bytes < 0 && shots_->canReadLine())
                return shots_->readLine();
            if (bytes >= 0) {
                got += shots_->read(bytes - got.size());
                if (got.size() == bytes)
                    return got;
            }
            if (timer.elapsed() >= waitMs || shots_->state() == QProcess::NotRunning)
                return got;
            shots_->waitForReadyRead(200);
        }
    }

    QProcessEnvironment environment_;
    QString title_;
    int scale_;
    QString id_;
    mutable std::unique_ptr<QProcess> shots_; // started at the first screenshot
};

// The picture's pixel at a seed: at twice the density the picture has twice the pixels,
// and the seed's scaled pixel lies in its region.
QRgb pictureAt(const QImage& shot, SeedPoint point)
{
    const int scale = static_cast<int>(shot.devicePixelRatio());
    return shot.pixel(scale * (pictureX + point.x), scale * (pictureY + point.y)) & 0xFFFFFF;
}

// What the picture must show: the visible cells of a position under a view, the
// cursor marker in entry mode, and the arrows of the next move.
struct Expected {
    BallCells cells;
    int viewOffset;
    std::optional<QPoint> cursor; // row, column
    BallOp nextMove = A_NUL;
};

std::string mismatch(const QImage& shot, const Expected& expected)
{
    if (shot.isNull())
        return "no screenshot";
    BallView view;
    view.viewOffset = expected.viewOffset;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 0; column < visibleColumnCount; ++column) {
            QRgb want = toQRgb(displayColor(expected.cells[cellIndex(row, view.modelColumn(column))]));
            if (expected.cursor && *expected.cursor == QPoint(row, column))
                want = cursorFillColor;
            const QRgb seen = pictureAt(shot, BallView::cellSeeds[row * visibleColumnCount + column]);
            if (seen != want)
                return "cell " + std::to_string(row) + "," + std::to_string(column) + ": "
                    + QString::number(seen, 16).toStdString() + " instead of "
                    + QString::number(want, 16).toStdString();
        }
    const int first = DialogState::firstArrow(expected.nextMove);
    const int second = DialogState::secondArrow(expected.nextMove);
    for (int arrow = 0; arrow < arrowCount; ++arrow) {
        const QRgb want = arrow == first || arrow == second ? shownArrowColor : hiddenArrowColor;
        if (pictureAt(shot, BallView::arrowSeeds[arrow]) != want)
            return "arrow " + std::to_string(arrow);
    }
    return {};
}

// Takes screenshots until the picture shows what is expected; the last mismatch otherwise.
std::string waitFor(const Window& window, const Expected& expected, QImage* shot = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    std::string last;
    do {
        const QImage image = window.screenshot();
        last = mismatch(image, expected);
        if (last.empty()) {
            if (shot)
                *shot = image;
            return {};
        }
        QThread::msleep(30);
    } while (timer.elapsed() < waitMs);
    return last;
}

// The window once two shots a moment apart agree: what follows a change (the focus passed
// on, a repaint) has come.
QImage settledShot(const Window& window)
{
    QElapsedTimer timer;
    timer.start();
    QImage shot = window.screenshot();
    for (;;) {
        QThread::msleep(100);
        const QImage next = window.screenshot();
        if (next == shot || timer.elapsed() >= waitMs)
            return next;
        shot = next;
    }
}

// The window's shot once it equals wanted, or the last one taken when it never did.
QImage shotOnceEqual(const Window& window, const QImage& wanted)
{
    QElapsedTimer timer;
    timer.start();
    QImage shot = window.screenshot();
    while (shot != wanted && timer.elapsed() < waitMs) {
        QThread::msleep(30);
        shot = window.screenshot();
    }
    return shot;
}

// Steps through a playback with the right arrow from its first step, shown at view: at
// each step the picture shows the ball after the moves so far, turned as prescribed, and
// the arrows of the next move. seen gets each step's screenshot and next move.
void followPlayback(Window& window, const SolutionPlayback& solution, int view,
                    const std::function<void(int step, BallOp next, const QImage& shot)>& seen = {})
{
    for (int step = 0; step <= solution.stepCount; ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            ASSERT_TRUE(window.click({centreOf(stepForwardButtonId)}));
        }
        if (step < solution.stepCount && solution.stepViewOffsets[step] != noViewOffset)
            view = solution.stepViewOffsets[step];
        const BallOp next = step < solution.stepCount ? parseOp(solution.solutionText, step) : A_NUL;
        QImage shot;
        ASSERT_EQ(waitFor(window, {solution.stepStates[step].cells, view, std::nullopt, next}, &shot), "");
        if (seen)
            seen(step, next, shot);
    }
}

void saveShot(const QImage& shot, const char* name)
{
    const QString folder = qEnvironmentVariable("GLOBULON_E2E_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        shot.save(folder + "/" + name);
}

QPoint colorButtonFor(BallColor code)
{
    for (int id = firstColorButtonId; id <= lastColorButtonId; ++id)
        if (colorOfButton(id) == code)
            return centreOf(id);
    return {};
}

// Once as it comes, once on a screen that Qt scales by 2 (QT_SCALE_FACTOR).
class WindowEndToEndAtScale : public ::testing::TestWithParam<int> {};

TEST_P(WindowEndToEndAtScale, EnterSolveStepThroughResetAndQuit)
{
    const int scale = GetParam();
    VirtualScreen screen(scale);
    ASSERT_TRUE(screen.ready()) << "Xvfb did not start (scripts/install-deps installs it)";

    QProcess program;
    program.setProcessEnvironment(screen.environment());
    program.start(QStringLiteral(GLOBULON_WINDOW_BIN), {});
    ASSERT_TRUE(program.waitForStarted(waitMs));

    Window window(screen.environment(), "Globulon", scale);
    ASSERT_TRUE(window.found()) << "no window titled Globulon";

    BallCells cells{};
    for (int i = 0; i < cellCount; ++i)
        cells[i] = scrambled[i] - '0';
    BallCells empty;
    empty.fill(notEntered);
    ASSERT_EQ(waitFor(window, {empty, 4, QPoint(0, 0)}), "");

    // 32 clicks on the colour buttons: each paints the cell under the cursor and moves on,
    // and after the 16th the view turns to the other half (offset 0). Then the slider four
    // page steps to the left, where the view stays at 0.
    BallCells entered = empty;
    for (int offset : {4, 0}) {
        std::vector<QPoint> clicks;
        BallView view;
        view.viewOffset = offset;
        for (int row = 0; row < rowCount; ++row)
            for (int column = 0; column < visibleColumnCount; ++column) {
                const int index = cellIndex(row, view.modelColumn(column));
                clicks.push_back(colorButtonFor(cells[index]));
                entered[index] = cells[index];
            }
        ASSERT_TRUE(window.click(std::vector<QPoint>(clicks.begin(), clicks.end() - 1)));
        BallCells allButLast = entered;
        allButLast[cellIndex(3, view.modelColumn(3))] = notEntered;
        QImage shot;
        ASSERT_EQ(waitFor(window, {allButLast, offset, QPoint(3, 3)}, &shot), "") << "entering at view " << offset;
        if (offset == 4 && scale == 1)
            saveShot(shot, "entry.png");
        ASSERT_TRUE(window.click({clicks.back()}));
        ASSERT_EQ(waitFor(window, {entered, offset == 4 ? 0 : 4, QPoint(0, 0)}), "")
            << "the view turns after view " << offset;
    }
    const QRect slider = rectOf(viewSliderId);
    const QPoint leftEnd(slider.left() + 6, slider.center().y());
    ASSERT_TRUE(window.click({leftEnd, leftEnd, leftEnd, leftEnd}));
    ASSERT_EQ(waitFor(window, {entered, 0, QPoint(0, 0)}), "") << "turning the view with the slider";
    ASSERT_EQ(entered, cells);

    // The same solve as the window's, for the expected pictures.
    const SolutionPlayback solution = solveConfiguration(cells);
    ASSERT_GT(solution.stepCount, 0);

    ASSERT_TRUE(window.click({centreOf(solveButtonId)}));
    followPlayback(window, solution, 0, [&](int step, BallOp, const QImage& shot) {
        if (step == 0)
            saveShot(shot, scale == 1 ? "after-solve.png" : "after-solve-2x.png");
        if (step == solution.stepCount) {
            if (scale == 1)
                saveShot(shot, "solved.png");
            // Solved: each visible column shows one colour from top to bottom.
            for (int column = 0; column < visibleColumnCount; ++column) {
                for (int row = 1; row < rowCount; ++row) {
                    EXPECT_EQ(pictureAt(shot, BallView::cellSeeds[row * 4 + column]),
                              pictureAt(shot, BallView::cellSeeds[column]));
                }
            }
        }
    });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(solution.stepStates.back().quality(), 168);

    // Reset asks first; "Ja" (Alt+J) empties the ball.
    ASSERT_TRUE(window.click({centreOf(resetButtonId)}));
    Window question(screen.environment(), "Neu beginnen");
    ASSERT_TRUE(question.found()) << "Reset did not ask";
    ASSERT_TRUE(question.key("alt+j"));
    ASSERT_EQ(waitFor(window, {empty, 4, QPoint(0, 0)}), "") << "after Reset";

    // The system menu on a right-click on the dialog's background; its last item opens
    // the about box, whose default button "OK" closes it again.
    ASSERT_TRUE(window.rightClick(QPoint(450, 290)));
    ASSERT_TRUE(window.waitForAnotherWindow(program.processId())) << "no system menu";
    ASSERT_TRUE(window.keys({"Up", "Return"}));
    Window about(screen.environment(), "Info über Globulon", scale);
    ASSERT_TRUE(about.found()) << "no about box";
    const QImage aboutShot = settledShot(about);
    if (scale == 1)
        saveShot(aboutShot, "about.png");
    EXPECT_EQ(aboutShot.size(),
              QSize(platform::dialogUnitsToPixelsX(330), platform::dialogUnitsToPixelsY(109)) * scale);
    ASSERT_TRUE(about.key("Return"));
    QElapsedTimer closing;
    closing.start();
    while (!about.gone() && closing.elapsed() < waitMs)
        QThread::msleep(50);
    EXPECT_TRUE(about.gone()) << "the about box stays open";
    ASSERT_EQ(waitFor(window, {empty, 4, QPoint(0, 0)}), "") << "after the about box";

    ASSERT_TRUE(window.key("Escape"));
    ASSERT_TRUE(program.waitForFinished(waitMs)) << "Escape did not end the program";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

// The program started on its own screen, its window found and showing the empty ball.
class StartedWindow : public ::testing::Test {
protected:
    // The cache folder of the tables that the short_tables fixture made; the user's cache
    // is never touched.
    virtual QString cacheHome() { return QStringLiteral(GLOBULON_TEST_CACHE_HOME); }

    void SetUp() override
    {
        ASSERT_TRUE(screen.ready()) << "Xvfb did not start (scripts/install-deps installs it)";
        QProcessEnvironment environment = screen.environment();
        const QString cache = cacheHome();
        ASSERT_FALSE(cache.isEmpty());
        environment.insert("XDG_CACHE_HOME", cache);
        environment.insert(shortSearchNodesVariable, shortSearchNodes);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GLOBULON_WINDOW_BIN), {});
        ASSERT_TRUE(program.waitForStarted(waitMs));
        started.emplace(screen.environment(), "Globulon");
        ASSERT_TRUE(started->found()) << "no window titled Globulon";
        empty.fill(notEntered);
        for (int i = 0; i < cellCount; ++i)
            cells[i] = scrambled[i] - '0';
        ASSERT_EQ(waitFor(*started, {empty, 4, QPoint(0, 0)}), "");
    }

    // Answers the question before ending with "Ja" and waits for the end.
    void endWithJa()
    {
        ASSERT_TRUE(started->key("Escape"));
        Window question(screen.environment(), "Globulon beenden");
        ASSERT_TRUE(question.found()) << "Escape did not ask";
        ASSERT_TRUE(question.key("alt+j"));
        ASSERT_TRUE(program.waitForFinished(waitMs)) << "Ja did not end the program";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
    }

    // "Kurze Lösung" on a thoroughly scrambled ball, with clicks on the locked arrow and on the
    // greyed "Beenden" while the search runs.
    void shortSolutionWithClicksLost();

    VirtualScreen screen;
    QProcess program;
    std::optional<Window> started; // the program's main window
    BallCells empty;
    BallCells cells{};
};

// A ball entered by 32 key presses, a click on a cell, ending asked about and refused, the
// solve, "Ball bearbeiten" (F2) back to the entered ball, and ending with "Ja".
TEST_F(StartedWindow, KeysClicksAndNothingLost)
{
    Window& window = *started;

    // The half in view (columns 4 to 7) row by row, then the other half, as the view turns.
    QStringList keys;
    for (int firstColumn : {4, 0})
        for (int row = 0; row < rowCount; ++row)
            for (int column = firstColumn; column < firstColumn + 4; ++column)
                keys << QString::number(cells[cellIndex(row, column)]);
    ASSERT_TRUE(window.type(keys.mid(0, 16)));
    BallCells half = empty;
    for (int row = 0; row < rowCount; ++row)
        for (int column = 4; column < 8; ++column)
            half[cellIndex(row, column)] = cells[cellIndex(row, column)];
    ASSERT_EQ(waitFor(window, {half, 0, QPoint(0, 0)}), "") << "after 16 keys the view turns";
    ASSERT_TRUE(window.type(keys.mid(16)));
    ASSERT_EQ(waitFor(window, {cells, 4, QPoint(0, 0)}), "") << "after 32 keys";

    const SeedPoint cell = BallView::cellSeeds[2 * 4 + 1];
    ASSERT_TRUE(window.click({QPoint(pictureX + cell.x + 5, pictureY + cell.y + 5)}));
    ASSERT_EQ(waitFor(window, {cells, 4, QPoint(2, 1)}), "") << "a click on row 2, column 1";

    // Escape asks; Return answers "Nein", the preselected button, and the ball stays.
    ASSERT_TRUE(window.key("Escape"));
    Window question(screen.environment(), "Globulon beenden");
    ASSERT_TRUE(question.found()) << "Escape did not ask";
    ASSERT_TRUE(question.key("Return"));
    ASSERT_EQ(waitFor(window, {cells, 4, QPoint(2, 1)}), "") << "after Nein";
    EXPECT_EQ(program.state(), QProcess::Running);

    const SolutionPlayback solution = solveConfiguration(cells);
    ASSERT_GT(solution.stepCount, 0);
    ASSERT_TRUE(window.click({centreOf(solveButtonId)}));
    const int firstView = solution.stepViewOffsets[0] != noViewOffset ? solution.stepViewOffsets[0] : 4;
    ASSERT_EQ(waitFor(window, {cells, firstView, std::nullopt, parseOp(solution.solutionText, 0)}), "") << "playback";
    ASSERT_TRUE(window.click({centreOf(stepForwardButtonId)}));
    ASSERT_TRUE(window.key("F2"));
    ASSERT_EQ(waitFor(window, {cells, 4, QPoint(0, 0)}), "") << "Ball bearbeiten";

    endWithJa();
}

// Owns the X clipboard with a text while it lives.
class ClipboardText {
public:
    ClipboardText(const QProcessEnvironment& environment, const QString& text)
    {
        tool_.setProcessEnvironment(environment);
        tool_.start(QStringLiteral(GLOBULON_CLIPBOARD_TOOL), {"set", text});
        // Polled to a deadline: on a loaded machine the tool may take longer than one wait.
        QElapsedTimer timer;
        timer.start();
        QByteArray said;
        while (!ready_ && timer.elapsed() < waitMs && tool_.state() != QProcess::NotRunning) {
            tool_.waitForReadyRead(200);
            said += tool_.readAllStandardOutput();
            ready_ = said.contains("ready");
        }
    }
    ~ClipboardText()
    {
        tool_.closeWriteChannel();
        if (!tool_.waitForFinished(5000)) {
            tool_.kill();
            tool_.waitForFinished();
        }
    }
    bool ready() const { return ready_; }

private:
    QProcess tool_;
    bool ready_ = false;
};

// A ball entered by 32 colour clicks survives a kill: the program started again shows it,
// and a paste over it asks first ("Nein" preselected keeps it).
TEST_F(StartedWindow, ABallEnteredByClicksSurvivesAKill)
{
    std::vector<QPoint> clicks;
    for (int offset : {4, 0}) {
        BallView view;
        view.viewOffset = offset;
        for (int row = 0; row < rowCount; ++row)
            for (int column = 0; column < visibleColumnCount; ++column)
                clicks.push_back(colorButtonFor(cells[cellIndex(row, view.modelColumn(column))]));
    }
    ASSERT_EQ(clicks.size(), 32u);
    ASSERT_TRUE(started->click(clicks));
    ASSERT_EQ(waitFor(*started, {cells, 4, QPoint(0, 0)}), "") << "after 32 clicks";

    program.kill(); // SIGKILL: nothing of the program runs after it
    ASSERT_TRUE(program.waitForFinished(waitMs));
    ASSERT_EQ(program.exitStatus(), QProcess::CrashExit);
    started.reset();

    program.start(QStringLiteral(GLOBULON_WINDOW_BIN), {});
    ASSERT_TRUE(program.waitForStarted(waitMs));
    started.emplace(screen.environment(), "Globulon");
    ASSERT_TRUE(started->found()) << "no window after the restart";
    ASSERT_EQ(waitFor(*started, {cells, 4, QPoint(0, 0)}), "") << "the ball is not back";

    BallCells other = cells;
    std::swap(other[0], other[1]);
    ClipboardText pasted(screen.environment(), QString::fromStdString(configurationText(other)));
    ASSERT_TRUE(pasted.ready());
    ASSERT_TRUE(started->key("ctrl+v"));
    Window question(screen.environment(), "Konfiguration einfügen");
    ASSERT_TRUE(question.found()) << "a paste over the ball did not ask";
    ASSERT_TRUE(question.key("Return"));
    ASSERT_EQ(waitFor(*started, {cells, 4, QPoint(0, 0)}), "") << "Nein did not keep the ball";

    endWithJa();
}

// A text that is no configuration gets a box and changes nothing; a configuration pasted
// with Ctrl+V solves to the same steps as solveConfiguration gives for it.
TEST_F(StartedWindow, PasteThenSolve)
{
    Window& window = *started;

    {
        ClipboardText bad(screen.environment(), "A_TLU.A_TL0.");
        ASSERT_TRUE(bad.ready());
        ASSERT_TRUE(window.key("ctrl+v"));
        Window box(screen.environment(), "Konfiguration einfügen");
        ASSERT_TRUE(box.found()) << "a bad paste did not say so";
        ASSERT_TRUE(box.key("Return"));
        ASSERT_EQ(waitFor(window, {empty, 4, QPoint(0, 0)}), "") << "a bad paste changed the ball";
    }

    {
        ClipboardText good(screen.environment(),
                           QString("%1/%2/%3/%4")
                               .arg(QString(scrambled).mid(0, 8), QString(scrambled).mid(8, 8),
                                    QString(scrambled).mid(16, 8), QString(scrambled).mid(24, 8)));
        ASSERT_TRUE(good.ready());
        ASSERT_TRUE(window.key("ctrl+v"));
        ASSERT_EQ(waitFor(window, {cells, 4, QPoint(0, 0)}), "") << "after the paste";
    }

    const SolutionPlayback solution = solveConfiguration(cells);
    ASSERT_TRUE(window.click({centreOf(solveButtonId)}));
    followPlayback(window, solution, 4);
    if (HasFatalFailure())
        return;

    endWithJa();
}

// The cells of a position under any view, with no cursor: the arrows are left out.
bool showsCells(const QImage& shot, const BallCells& cells)
{
    if (shot.isNull())
        return false;
    for (int offset = 0; offset < columnCount; ++offset) {
        BallView view;
        view.viewOffset = offset;
        bool same = true;
        for (int row = 0; row < rowCount && same; ++row)
            for (int column = 0; column < visibleColumnCount && same; ++column)
                same = pictureAt(shot, BallView::cellSeeds[row * visibleColumnCount + column])
                    == toQRgb(displayColor(cells[cellIndex(row, view.modelColumn(column))]));
        if (same)
            return true;
    }
    return false;
}

// The busy label is red; the step line and "Kurze Lösung" in its place are not.
bool busyShown(const QImage& shot)
{
    const QRect label = rectOf(busyLabelId);
    return !shot.isNull() && (shot.pixel(label.left() + 3, label.top() + 3) & 0xFFFFFF) == 0xFF0000;
}

// Clicks on the locked arrow and on the greyed "Beenden" while the short search runs are
// lost: the playback starts at its first step, and the program neither asks nor ends. The
// playback is the short solver's for the same ball and budget, step by step, and ends solved.
void StartedWindow::shortSolutionWithClicksLost()
{
    Window& window = *started;
    BallCells ball{};
    for (int i = 0; i < cellCount; ++i)
        ball[i] = thoroughlyScrambled[i] - '0';
    {
        const QString text(thoroughlyScrambled);
        ClipboardText good(
            screen.environment(),
            QString("%1/%2/%3/%4").arg(text.mid(0, 8), text.mid(8, 8), text.mid(16, 8), text.mid(24, 8)));
        ASSERT_TRUE(good.ready());
        ASSERT_TRUE(window.key("ctrl+v"));
        ASSERT_EQ(waitFor(window, {ball, 4, QPoint(0, 0)}), "") << "after the paste";
    }

    ASSERT_TRUE(window.click({centreOf(shortSolveButtonId)}));
    QElapsedTimer timer;
    timer.start();
    while (!busyShown(window.screenshot()) && timer.elapsed() < waitMs)
        QThread::msleep(20);
    ASSERT_TRUE(busyShown(window.screenshot())) << "no busy label";
    const QPoint forward = centreOf(stepForwardButtonId);
    ASSERT_TRUE(window.click({forward, forward, forward, centreOf(quitButtonId)}));
    ASSERT_TRUE(busyShown(window.screenshot())) << "the search ended before the clicks; they prove nothing";

    timer.restart();
    QImage shot;
    do {
        shot = window.screenshot();
        QThread::msleep(30);
    } while ((busyShown(shot) || !showsCells(shot, ball)) && timer.elapsed() < searchWaitMs);
    saveShot(shot, "clicks-during-search.png");
    EXPECT_FALSE(busyShown(shot)) << "the search did not end";
    EXPECT_TRUE(showsCells(shot, ball)) << "the playback is not at its first step";

    EXPECT_EQ(program.state(), QProcess::Running);
    const Result shown = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId())},
                             screen.environment());
    EXPECT_EQ(shown.out.trimmed().split('\n').size(), 1) << "another window came up: " << shown.out.toStdString();

    // The window has its tables in the cache by now (it stored those it built): the same
    // search here.
    qputenv(shortSearchNodesVariable, shortSearchNodes);
    const ShortSolveOptions options = shortSearchOptions();
    qunsetenv(shortSearchNodesVariable);
    ASSERT_GT(options.nodeLimit, 0u);
    const LoadedTables tables = loadShortTables(std::filesystem::path(cacheHome().toStdString()) / "globulon", {});
    EXPECT_EQ(tables.source, TableSource::cache);
    const SolutionPlayback solution = playbackOfSolution(ball, solveShort(ball, tables.tables, options).solutionText);
    ASSERT_GT(solution.stepCount, 10);
    followPlayback(window, solution, 4);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(solution.stepStates.back().quality(), 168);

    endWithJa();
}

// The window reads the tables and searches the budget's positions, long enough for the clicks.
TEST_F(StartedWindow, ShortSolutionWithClicksDuringTheSearchLost)
{
    shortSolutionWithClicksLost();
}

// The program started with an empty table cache of its own.
class StartedWindowWithoutTables : public StartedWindow {
protected:
    QString cacheHome() override { return emptyCache.isValid() ? emptyCache.path() : QString(); }

    QTemporaryDir emptyCache;
};

// The first short search builds the tables, with the clicks lost meanwhile, and stores them.
TEST_F(StartedWindowWithoutTables, FirstShortSolutionBuildsTheTables)
{
    shortSolutionWithClicksLost();
}

// Whether the red mark stands beside the left and the right half of the ball.
FlipMarkSides markSeen(const QImage& shot)
{
    const auto red = [&shot](QPoint point) {
        return (shot.pixel(pictureX + point.x(), pictureY + point.y()) & 0xFFFFFF) == 0xFF0000;
    };
    return {red(QPoint(81, 128)), red(QPoint(344, 128))};
}

// Through a solution that holds all four flips, the mark stands beside the half that the
// next flip turns over, and nowhere before a move that is no flip.
TEST_F(StartedWindow, FlipMarkBesideTheTurningHalf)
{
    Window& window = *started;
    BallState ball;
    for (BallOp op : {A_TV3, A_TL1, A_TV2, A_TL1, A_TV1, A_TL1, A_TV0})
        ball.performOp(op);
    QString text;
    for (int i = 0; i < cellCount; ++i)
        text += QString::number(ball.cells[i]) + (i % 8 == 7 && i < cellCount - 1 ? "/" : "");
    {
        ClipboardText good(screen.environment(), text);
        ASSERT_TRUE(good.ready());
        ASSERT_TRUE(window.key("ctrl+v"));
        ASSERT_EQ(waitFor(window, {ball.cells, 4, QPoint(0, 0)}), "") << "after the paste";
    }
    const SolutionPlayback solution = solveConfiguration(ball.cells);
    std::set<BallOp> flips;
    ASSERT_TRUE(window.click({centreOf(solveButtonId)}));
    int view = 4;
    followPlayback(window, solution, view, [&](int step, BallOp next, const QImage& shot) {
        if (step < solution.stepCount && solution.stepViewOffsets[step] != noViewOffset)
            view = solution.stepViewOffsets[step];
        const FlipMarkSides want = flipMarkSides(turnedVisibleColumns(next, view));
        if (want.left || want.right)
            flips.insert(next);
        const FlipMarkSides seen = markSeen(shot);
        EXPECT_EQ(seen.left, want.left) << solution.solutionText;
        EXPECT_EQ(seen.right, want.right) << solution.solutionText;
    });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(flips, (std::set<BallOp>{A_TV0, A_TV1, A_TV2, A_TV3})) << solution.solutionText;

    endWithJa();
}

// The 3-D view opened with F4: the keys pressed in it step through a short solution and
// back, the window's picture follows every step, the view ends on the picture it started
// with; closed with Escape, it leaves the window exactly as it was.
TEST_F(StartedWindow, Ball3dViewStepsThroughASolutionAndLeavesTheWindowAsItWas)
{
    Window& window = *started;
    {
        ClipboardText good(screen.environment(),
                           QString("%1/%2/%3/%4")
                               .arg(QString(scrambled).mid(0, 8), QString(scrambled).mid(8, 8),
                                    QString(scrambled).mid(16, 8), QString(scrambled).mid(24, 8)));
        ASSERT_TRUE(good.ready());
        ASSERT_TRUE(window.key("ctrl+v"));
        ASSERT_EQ(waitFor(window, {cells, 4, QPoint(0, 0)}), "") << "after the paste";
    }
    const SolutionPlayback solution = solveConfiguration(cells);
    ASSERT_GT(solution.stepCount, 2);
    ASSERT_TRUE(window.click({centreOf(solveButtonId)}));
    std::vector<int> views;
    int view = 4;
    for (int step = 0; step <= solution.stepCount; ++step) {
        if (step < solution.stepCount && solution.stepViewOffsets[step] != noViewOffset)
            view = solution.stepViewOffsets[step];
        views.push_back(view);
    }
    const auto expected = [&](int step) {
        return Expected{solution.stepStates[step].cells, views[step], std::nullopt,
                        step < solution.stepCount ? parseOp(solution.solutionText, step) : A_NUL};
    };
    ASSERT_EQ(waitFor(window, expected(0)), "");
    const QImage before = settledShot(window);

    ASSERT_TRUE(window.key("F4"));
    Window ball3d(screen.environment(), "3-D-Ansicht – Globulon");
    ASSERT_TRUE(ball3d.found()) << "F4 opened no 3-D view";
    QImage firstShot;
    QElapsedTimer timer;
    timer.start();
    std::set<QRgb> colours;
    while (colours.size() < 8 && timer.elapsed() < waitMs) {
        if (!firstShot.isNull())
            QThread::msleep(30);
        firstShot = ball3d.screenshot();
        colours.clear();
        for (int y = 0; y < firstShot.height(); y += 4)
            for (int x = 0; x < firstShot.width(); x += 4)
                colours.insert(firstShot.pixel(x, y) & 0xFFFFFF);
    }
    ASSERT_GE(colours.size(), 8u) << "the 3-D view shows no ball";
    firstShot = settledShot(ball3d);
    saveShot(firstShot, "ball-3d.png");

    for (int step = 1; step <= solution.stepCount; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(ball3d.type({"Right"}));
        ASSERT_EQ(waitFor(window, expected(step)), "");
    }
    // Back in quick presses, faster than the motions.
    ASSERT_TRUE(ball3d.type(QStringList(solution.stepCount, "Left")));
    ASSERT_EQ(waitFor(window, expected(0)), "") << "back at the first step";
    EXPECT_EQ(shotOnceEqual(ball3d, firstShot), firstShot)
        << "the 3-D view does not end on the picture it started with";

    ASSERT_TRUE(ball3d.type({"Escape"}));
    timer.restart();
    while (!ball3d.gone() && timer.elapsed() < waitMs)
        QThread::msleep(30);
    ASSERT_TRUE(ball3d.gone()) << "Escape did not close the 3-D view";
    EXPECT_EQ(program.state(), QProcess::Running);
    ASSERT_TRUE(window.focus());
    ASSERT_EQ(waitFor(window, expected(0)), "");
    EXPECT_EQ(shotOnceEqual(window, before), before) << "the window changed";

    endWithJa();
}

// With nothing entered, Escape ends at once, without a question.
TEST_F(StartedWindow, EscapeOnAnEmptyBallEndsAtOnce)
{
    ASSERT_TRUE(started->key("Escape"));
    ASSERT_TRUE(program.waitForFinished(waitMs)) << "Escape did not end the program";
    EXPECT_EQ(program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowEndToEndAtScale, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& scale) {
                             return scale.param == 1 ? "Plain" : "Double";
                         });

// An English-speaking user gets the English window: its about box is "About Globulon".
TEST(WindowEndToEnd, EnglishLocaleGivesTheEnglishWindow)
{
    VirtualScreen screen;
    ASSERT_TRUE(screen.ready()) << "Xvfb did not start (scripts/install-deps installs it)";
    QProcessEnvironment environment = screen.environment();
    environment.insert("LANG", "en_US.UTF-8");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLOBULON_WINDOW_BIN), {});
    ASSERT_TRUE(program.waitForStarted(waitMs));
    Window window(environment, "Globulon");
    ASSERT_TRUE(window.found()) << "no window titled Globulon";
    BallCells empty;
    empty.fill(notEntered);
    ASSERT_EQ(waitFor(window, {empty, 4, QPoint(0, 0)}), "");

    ASSERT_TRUE(window.rightClick(QPoint(450, 290)));
    ASSERT_TRUE(window.waitForAnotherWindow(program.processId())) << "no system menu";
    ASSERT_TRUE(window.keys({"Up", "Return"}));
    Window about(environment, "About Globulon");
    ASSERT_TRUE(about.found()) << "no English about box";
    ASSERT_TRUE(about.key("Return"));
    ASSERT_TRUE(window.key("Escape"));
    ASSERT_TRUE(program.waitForFinished(waitMs)) << "Escape did not end the program";
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(WindowEndToEnd, WithoutADisplayItSaysSoAndEndsWithOne)
{
    struct Case {
        const char* language;
        const char* word;
    } cases[] = {{"de_DE.UTF-8", "Anzeige"}, {"en_US.UTF-8", "display"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", c.language);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(GLOBULON_WINDOW_BIN), {});
        ASSERT_TRUE(program.waitForFinished(waitMs));
        EXPECT_EQ(program.exitCode(), 1);
        const QByteArray error = program.readAllStandardError();
        EXPECT_EQ(error.count('\n'), 1) << error.toStdString();
        EXPECT_TRUE(error.startsWith("globulon: ")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.word)) << error.toStdString();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
