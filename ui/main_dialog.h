#pragma once

#include "model/ball_state.h"
#include "platform/bitmap.h"
#include "platform/dialog.h"
#include "platform/gdi_objects.h"
#include "platform/icon.h"
#include "ui/ball_view.h"
#include "ui/dialog_state.h"

#include <vector>

// The main dialog: entry of a ball, the solve command and the playback of its solution.
// Painting belongs to BallView and DialogState, solving to solveConfiguration.
class MainDialog : public platform::Dialog {
public:
    MainDialog();
    ~MainDialog() override;

    // What the user sees, for tests.
    const BallView& ballView() const { return view; }
    const DialogState& dialogState() const { return uiState; }
    const platform::Bitmap& picture() const { return pictureBitmap; }
    const std::vector<BallState>& playbackStates() const { return stepStates; }
    const std::vector<int>& playbackViewOffsets() const { return stepViewOffsets; }

protected:
    bool OnInitDialog() override;
    void onCommand(int id) override;
    void onHScroll(int code, int position, int controlId) override;
    void onPaint() override;
    const platform::Brush& onCtlColor(platform::CtlColorDC& dc, int controlId, platform::CtlColorKind kind) override;
    void onSysCommand(unsigned id, long long argument) override;
    const platform::Icon* onQueryDragIcon() override;

private:
    // Entry (main_dialog_entry.cpp).
    void onViewSlider(int code, int position, int controlId);
    void paintCell(BallColor color);
    void onReset();
    void onTestBall();
    void lockControls(bool locked);
    void onStepForward();
    void onStepBack();

    // Solve and playback (main_dialog_playback.cpp).
    void onSolve();
    void showPlaybackStep();
    bool stepPrescribesView(int step) const;
    void turnToPrescribedView(int step);
    void releasePlayback();

    platform::Icon icon;
    std::vector<BallState> stepStates;
    BallView view;
    DialogState uiState;
    platform::Brush controlBrush;
    platform::Bitmap pictureBitmap;
    platform::Bitmap leftArrowBitmap;
    platform::Bitmap rightArrowBitmap;
    std::vector<int> stepViewOffsets;
};
