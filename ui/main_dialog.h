// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ball_state.h"
#include "platform/dialog.h"
#include "ui/ball_keeper.h"
#include "ui/ball_view.h"
#include "ui/busy_text.h"
#include "ui/cell_map.h"
#include "ui/dialog_state.h"
#include "ui/entry/ball_session.h"
#include "ui/entry_counts_view.h"
#include "ui/search_jobs.h"
#include "ui/search_runner.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>
#include <optional>

class Ball3dWindow;
class QAbstractButton;
class QAction;
class QPushButton;
namespace platform {
class ColorButton;
class StaticLabel;
class Trackbar;
} // namespace platform
class StepList;

// The main dialog: entry of a ball, the solve command and the playback of its solution.
// The entered ball, its history and the solution shown are a BallSession, which decides what
// each action does; the dialog wires it to the controls and paints it through BallView and
// DialogState. Solving belongs to
// solveConfiguration and the short solver, which run on a thread of their own while the
// dialog keeps painting. Every change of the ball or of the step shown is kept in a file
// (BallKeeper) and comes back at the next start.
class MainDialog : public platform::Dialog {
    Q_OBJECT

public:
    // The dialog's result when a search gave up; the program then ends with status 1.
    static constexpr int searchGaveUp = 3;

    MainDialog();
    // Keeping the ball in this folder instead of the standard one.
    explicit MainDialog(const QString& keptBallFolder);
    ~MainDialog() override;

    // Where the picture stands in the client area.
    static constexpr QPoint pictureOrigin{8, 8};
    bool searchRunning() const { return searchRunner.running(); }
    // The end of either solve command: playback of the result, or the report of a search
    // that gave up. Tests hand it results too.
    void finishSearch(SolutionPlayback result);

    // What the user sees, for tests.
    const BallView& ballView() const { return view; }
    DialogState dialogState() const
    {
        return {session.entry().cursorColumn(), session.entry().cursorRow(), session.mode()};
    }
    const BallSession& ballSession() const { return session; }
    const BallEntry& ballEntry() const { return session.entry(); }
    const EntryHistory& entryHistory() const { return session.history(); }
    // The line below the colours that tells where to begin, or what became of the kept ball.
    QString noticeLine() const;
    const PlaybackGuide& playbackGuide() const { return session.guide(); }
    // The step list beside the template's area, for tests; shown in playback unless hidden.
    const StepList& stepList() const { return *steps; }
    const QImage& picture() const { return pictureBitmap; }
    const EntryCountsView& entryCounts() const { return *countsView; }
    // The 3-D view, once opened.
    Ball3dWindow* ball3d() const { return ball3dWindow.get(); }

    // The window menu's commands; tests trigger them as the menu does.
    struct MenuCommands {
        QAction* paste = nullptr;
        QAction* copyConfiguration = nullptr;
        QAction* copySolution = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* editBall = nullptr;
        QAction* ball3d = nullptr;
        QAction* shortestSolve = nullptr;
        QAction* copySteps = nullptr;
        QAction* printSteps = nullptr;
        QAction* saveStepsPdf = nullptr;
        QAction* toggleStepList = nullptr;
        QAction* help = nullptr;
        QAction* about = nullptr; // none when the resources carry no text for it
    };
    const MenuCommands& menuCommands() const { return commands; }

protected:
    void initDialog() override;
    void paintEvent(QPaintEvent* event) override;
    // Ending with a ball entered or a solution shown asks first; during a search it is lost.
    void accept() override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Keys, wherever the focus is in the dialog (main_dialog_keys.cpp): onKey routes them by
    // mode; each returns true when it used the key.
    bool onKey(const QKeyEvent& key);
    bool onEntryKey(const QKeyEvent& key);
    bool onPlaybackKey(const QKeyEvent& key);

    // Entry (main_dialog_entry.cpp).
    // An action of the view slider, a QAbstractSlider::SliderAction.
    void onViewSlider(int action);
    // A colour into the cell under the cursor, then on to the next cell, as a digit key does.
    void paintCell(BallColor color);
    void clearCell();
    // After a change of the entry's cells (the file keeps them) or of its cursor alone.
    void showChangedEntry(bool cellsChanged);
    void onUndo();
    void onRedo();
    // Undo and redo work in entry with free controls and in playback, not during a search.
    bool canChangeBall() const;
    // After the session changed its mode or the ball shown: the controls of its mode, then
    // the entry or the playback step; the file keeps what it shows.
    void showSession();
    // The same after undo, redo and the start, with the focus on the arrow in playback.
    void showKept();
    // After a move of the cursor, a step or a turn of the view: the entry or the playback step.
    void showPosition();
    // Shows the entry: the picture, the slider, the counts and the notice line.
    void showEntry();
    // The controls of entry mode: free, with "Reset", the step line and the list hidden.
    void showEntryControls();
    // Writes what the window shows to the kept file.
    void keepBall();
    void restoreKeptBall();
    void onHelp();
    void onAbout();
    // Just before the window menu opens: which of its commands can run now.
    void updateWindowMenu();
    void onReset();
    void onTestBall();
    void lockControls(bool locked);
    // The template's controls into their members.
    void findControls();
    void onPictureClick(QPoint point);
    // Entry mode with its controls free: no search runs.
    bool canEnterCells() const;
    void onEditBall();
    // True when nothing would be lost, or the user says "Ja" to losing the ball.
    bool mayLoseBall(const QString& caption, const QString& question);
    void moveCursor(EntryPlace place);
    void onStepForward();
    void onStepBack();

    // The clipboard (main_dialog_clipboard.cpp).
    void onPasteConfiguration();
    void onCopyConfiguration();
    void onCopySolution();

    // Solve and playback (main_dialog_playback.cpp).
    void onSolve();
    void onShortSolve();
    void onShortestSolve();
    bool enteredBallIsValid();
    void startSearch(SearchKind kind, SearchRunner<SearchOutcome>::Job job);
    // The controls of playback: the arrows, the slider and "Beenden" free, "Reset" shown.
    void showPlaybackControls();
    void showBusyText();
    // Shows where the guide stands: position, view, slider, step line, step list.
    void showPlaybackStep();
    void goToStep(int step);
    void showStepLine();

    // The 3-D view beside the dialog (main_dialog_ball_3d.cpp).
    void addBall3dButton();
    void openBall3d();
    void followBall3d();
    void onBall3dClick(int cell);
    // The steps as text and on paper (main_dialog_steps.cpp).
    void onCopySteps();
    void onPrintSteps();
    void onSaveStepsPdf();
    void onToggleStepList();
    // Shows the list in playback when the user wants it, growing the dialog to the right.
    void placeStepList();

    // "Beenden", Enter, Escape and the close box: true when the dialog may end.
    bool mayQuit();

    // Names for screen readers and tooltips (main_dialog.cpp).
    void nameControls();
    void nameArrowButtons();
    void describePicture();

    // The template's controls, set once they are made; children of the dialog.
    QPushButton* quitButton = nullptr;
    platform::Trackbar* viewSlider = nullptr;
    std::array<platform::ColorButton*, ::colorCount> colorButtons{}; // in button order
    QPushButton* stepBackButton = nullptr;
    QPushButton* stepForwardButton = nullptr;
    QPushButton* solveButton = nullptr;
    QPushButton* shortSolveButton = nullptr;
    platform::StaticLabel* busyLabel = nullptr;
    QPushButton* testBallButton = nullptr;
    QPushButton* resetButton = nullptr;
    platform::StaticLabel* stepLine = nullptr;
    QPushButton* stopSearchButton = nullptr;

    QIcon icon;
    MenuCommands commands;
    // The mode, the ball as entered, its history and the solution played back.
    BallSession session;
    BallKeeper keeper;
    // What became of the kept ball, until the next change.
    QString notice;
    // What the picture shows: the entry, or the current step of the playback.
    BallView view;
    QImage pictureBitmap;
    CellMap cellMap;
    std::unique_ptr<EntryCountsView> countsView;
    QWidget* pictureAccess = nullptr; // over the picture, for screen readers; a child of the dialog
    StepList* steps = nullptr;        // a child of the dialog
    bool stepListWanted = true;       // the user's choice, kept in the settings

    std::shared_ptr<const ShortTables> shortTables;
    // Of the solution shown, when "Kürzeste Lösung" found it: the step line's first step says it.
    std::optional<ShortestProof> shownProof;
    SearchKind runningSearch = SearchKind::solve;
    QElapsedTimer busyClock;
    QTimer busyTicker;
    // Per cent of the short search's tables while they are built, else noTablePercent.
    std::shared_ptr<std::atomic<int>> tablePercent = std::make_shared<std::atomic<int>>(noTablePercent);
    std::unique_ptr<Ball3dWindow> ball3dWindow; // a window of its own, owned here
    // Last: destroyed first, so that a search still running ends before the rest goes.
    SearchRunner<SearchOutcome> searchRunner{this};
};
