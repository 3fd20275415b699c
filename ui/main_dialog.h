#pragma once

#include "model/ball_state.h"
#include "platform/dialog.h"
#include "ui/ball_view.h"
#include "ui/dialog_state.h"

#include <QIcon>
#include <QImage>

// The main dialog: entry of a ball, the solve command and the playback of its solution.
// Painting belongs to BallView and DialogState, solving to solveConfiguration.
class MainDialog : public platform::Dialog {
    Q_OBJECT

public:
    MainDialog();
    ~MainDialog() override;

    // What the user sees, for tests.
    const BallView& ballView() const { return view; }
    const DialogState& dialogState() const { return uiState; }
    const QImage& picture() const { return pictureBitmap; }

protected:
    bool OnInitDialog() override;
    void onPaint(QPainter& painter) override;
    void onSysCommand(unsigned id) override;

private:
    // Entry (main_dialog_entry.cpp).
    void onViewSlider(int code, int position);
    void paintCell(BallColor color);
    void onReset();
    void onTestBall();
    void lockControls(bool locked);
    void onStepForward();
    void onStepBack();

    // Solve and playback (main_dialog_playback.cpp).
    void onSolve();
    void showPlaybackStep();
    void turnToView(int offset);

    QIcon icon;
    BallView view;
    DialogState uiState;
    QImage pictureBitmap;
};
