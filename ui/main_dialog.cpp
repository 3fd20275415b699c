#include "ui/main_dialog.h"

#include "platform/client_dc.h"
#include "platform/memory_dc.h"
#include "platform/system_menu.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "ui/about_dialog.h"
#include "ui/color_buttons.h"
#include "ui/picture_colors.h"

#include <QString>

namespace {

constexpr int pictureX = 8;
constexpr int pictureY = 8;
constexpr QRgb busyRed = 0xFF0000;
constexpr QRgb busyTextWhite = 0xFFFFFF;

} // namespace

MainDialog::MainDialog() : Dialog(::dialogTemplate(mainDialogId)), uiState(view) { icon = loadIcon(appIconId); }

MainDialog::~MainDialog()
{
    controlBrush.release();
    releasePlayback();
    view.fillBrush.release();
}

bool MainDialog::OnInitDialog()
{
    Dialog::OnInitDialog();

    if (platform::SystemMenu* menu = systemMenu()) {
        const std::string about = loadString(aboutMenuStringId);
        if (!about.empty()) {
            menu->appendSeparator();
            menu->appendItem(aboutCommandId, QString::fromStdString(about));
        }
    }
    setIcon(icon, true);
    setIcon(icon, false);

    if (platform::Trackbar* slider = trackbar(viewSliderId)) {
        slider->setRange(0, 8, false);
        slider->setPosition(4, true);
    }
    pictureBitmap = loadBitmap(ballPictureBitmapId);
    leftArrowBitmap = loadBitmap(leftArrowBitmapId);
    rightArrowBitmap = loadBitmap(rightArrowBitmapId);
    setButtonImage(stepBackButtonId, leftArrowBitmap);
    setButtonImage(stepForwardButtonId, rightArrowBitmap);
    return true;
}

void MainDialog::onCommand(int id)
{
    if (isColorButton(id)) {
        paintCell(colorOfButton(id));
        return;
    }
    switch (id) {
    case stepForwardButtonId: onStepForward(); break;
    case stepBackButtonId: onStepBack(); break;
    case solveButtonId: onSolve(); break;
    case testBallButtonId: onTestBall(); break;
    case resetButtonId: onReset(); break;
    default: Dialog::onCommand(id); break;
    }
}

void MainDialog::onHScroll(int code, int position, int controlId) { onViewSlider(code, position, controlId); }

void MainDialog::onSysCommand(unsigned id, long long argument)
{
    if ((id & 0xFFF0) == aboutCommandId) {
        AboutDialog about(this);
        about.doModal();
        return;
    }
    Dialog::onSysCommand(id, argument);
}

const platform::Icon* MainDialog::onQueryDragIcon() { return &icon; }

void MainDialog::onPaint()
{
    platform::ClientDC client(*this);
    if (isIconic()) {
        client.eraseBackground();
        const int size = platform::Icon::standardSize;
        client.drawIcon((width() - size + 1) / 2, (height() - size + 1) / 2, icon);
        return;
    }
    // The layer has painted the dialog itself already; the picture goes on top.
    platform::MemoryDC memory;
    platform::Bitmap* previous = memory.selectBitmap(&pictureBitmap);
    uiState.paintPicture(memory);
    client.bitBlt(pictureX, pictureY, pictureBitmap.width(), pictureBitmap.height(), memory, 0, 0);
    memory.selectBitmap(previous);
}

const platform::Brush& MainDialog::onCtlColor(platform::CtlColorDC& dc, int controlId, platform::CtlColorKind kind)
{
    const platform::Brush& defaultBrush = Dialog::onCtlColor(dc, controlId, kind);
    if (isColorButton(controlId)) {
        controlBrush.release();
        controlBrush.createSolid(toQRgb(displayColor(colorOfButton(controlId))));
        return controlBrush;
    }
    if (controlId == busyLabelId) {
        dc.setBkColor(busyRed);
        dc.setTextColor(busyTextWhite);
        controlBrush.release();
        controlBrush.createSolid(busyRed);
        return controlBrush;
    }
    return defaultBrush;
}
