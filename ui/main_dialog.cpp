// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_dialog.h"

#include "platform/color_button.h"
#include "platform/control_builder.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "platform/trackbar.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "ui/about_dialog.h"
#include "ui/ball_3d_window.h"
#include "ui/color_buttons.h"
#include "ui/control_names.h"
#include "ui/help_text.h"
#include "ui/picture_colors.h"
#include "ui/step_list.h"
#include "ui/words/step_words.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QString>

namespace {

// The bitmap as the button's image, with its twice-as-fine copy for screens that scale at all.
void setButtonImage(QAbstractButton& button, int bitmapId)
{
    const QImage image = loadBitmap(bitmapId);
    QIcon icon(QPixmap::fromImage(image));
    // Marked with ratio 2, the finer copy covers the same logical area as the first, so the icon
    // can offer either without changing the button's layout. Without a finer bitmap the icon keeps
    // the plain one.
    if (QPixmap fine = QPixmap::fromImage(loadBitmap(bitmapId, 2)); !fine.isNull()) {
        fine.setDevicePixelRatio(2);
        icon.addPixmap(fine);
    }
    button.setText(QString());
    button.setIcon(icon);
    // Taken from the plain image, so the icon is shown at its own size and not at the style's
    // default.
    button.setIconSize(image.size());
}

// Only two densities exist: 1.0 takes the plain bitmap, while 1.25, 2.0 and 3.0 all take the
// double one.
int pictureScale(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

// Size of the picture in logical pixels, whatever the density of the bitmap behind it.
constexpr int pictureWidth = 426;
constexpr int pictureHeight = 258;
constexpr int iconSize = 32; // the system's standard icon size
const QColor busyRed(255, 0, 0);
const QColor busyTextWhite(255, 255, 255);

} // namespace

MainDialog::MainDialog() : MainDialog(BallKeeper::standardFolder()) {}

// Takes the folder of the kept ball as an argument, so a dialog can be run on another folder than
// the standard one. The controls are not touched here; `initDialog` sets them up.
MainDialog::MainDialog(const QString& keptBallFolder)
    : Dialog(::dialogTemplate(mainDialogId)), icon(loadIcon(appIconId)), keeper(keptBallFolder)
{
}

MainDialog::~MainDialog() = default;

// Fills the control pointers by resource id. Everything else in `initDialog` uses them, so this
// has to run first.
void MainDialog::findControls()
{
    using platform::findControl;
    quitButton = findControl<QPushButton>(*this, quitButtonId);
    viewSlider = findControl<platform::Trackbar>(*this, viewSliderId);
    // The ids of the colour buttons must be consecutive. The index is the button's place, not its
    // colour; `colorOfButton` gives the colour for an id.
    for (int i = 0; i < ::colorCount; ++i)
        colorButtons[i] = findControl<platform::ColorButton>(*this, firstColorButtonId + i);
    stepBackButton = findControl<QPushButton>(*this, stepBackButtonId);
    stepForwardButton = findControl<QPushButton>(*this, stepForwardButtonId);
    solveButton = findControl<QPushButton>(*this, solveButtonId);
    shortSolveButton = findControl<QPushButton>(*this, shortSolveButtonId);
    busyLabel = findControl<platform::StaticLabel>(*this, busyLabelId);
    testBallButton = findControl<QPushButton>(*this, testBallButtonId);
    resetButton = findControl<QPushButton>(*this, resetButtonId);
    stepLine = findControl<platform::StaticLabel>(*this, stepLineId);
    stopSearchButton = findControl<QPushButton>(*this, stopSearchButtonId);
}

// The order matters: controls are found first, the overlay exists before it is named, the counts
// are laid out from the colour buttons, and the key filter comes after the child widgets are made.
// The kept ball is restored last, when there is something to show it in.
void MainDialog::initDialog()
{
    findControls();

    const auto command = [this](const QString& text, auto handler) { return addAction(text, this, handler); };
    addWindowMenuSeparator();
    // Qt shows the part of a caption after the tab in the menu's shortcut column; that text alone
    // binds no key. A changed key must therefore be changed in the caption too.
    commands.paste = command(QCoreApplication::translate("MainDialog", "Konfiguration &einfügen\tStrg+V"),
                             &MainDialog::onPasteConfiguration);
    commands.copyConfiguration = command(QCoreApplication::translate("MainDialog", "Konfiguration &kopieren\tStrg+C"),
                                         &MainDialog::onCopyConfiguration);
    commands.copySolution = command(QCoreApplication::translate("MainDialog", "&Lösung kopieren"),
                                    &MainDialog::onCopySolution);
    commands.undo = command(QCoreApplication::translate("MainDialog", "&Rückgängig\tStrg+Z"), &MainDialog::onUndo);
    commands.redo = command(QCoreApplication::translate("MainDialog", "&Wiederholen\tStrg+Umschalt+Z"),
                            &MainDialog::onRedo);
    commands.editBall = command(QCoreApplication::translate("MainDialog", "Ball &bearbeiten\tF2"),
                                &MainDialog::onEditBall);
    commands.ball3d = command(QCoreApplication::translate("MainDialog", "3-D-&Ansicht\tF4"), &MainDialog::openBall3d);
    addWindowMenuSeparator();
    commands.shortestSolve = command(QCoreApplication::translate("MainDialog", "Kürzes&te Lösung\tF6"),
                                     &MainDialog::onShortestSolve);
    addWindowMenuSeparator();
    commands.copySteps = command(QCoreApplication::translate("MainDialog", "&Schritte kopieren\tStrg+Umschalt+C"),
                                 &MainDialog::onCopySteps);
    commands.printSteps = command(QCoreApplication::translate("MainDialog", "Schrittblatt &drucken…"),
                                  &MainDialog::onPrintSteps);
    commands.saveStepsPdf = command(QCoreApplication::translate("MainDialog", "Schrittblatt als &PDF speichern…"),
                                    &MainDialog::onSaveStepsPdf);
    // The text given here is only a first one: `updateWindowMenu` sets it from `stepListWanted`
    // before the menu is shown.
    commands.toggleStepList = command(stepListToggleText(true), &MainDialog::onToggleStepList);
    addWindowMenuSeparator();
    commands.help = command(QCoreApplication::translate("MainDialog", "&Hilfe\tF1"), &MainDialog::onHelp);
    const std::string about = loadString(aboutMenuStringId);
    if (!about.empty()) {
        addWindowMenuSeparator();
        commands.about = command(QString::fromStdString(about), &MainDialog::onAbout);
    }
    // The commands are enabled or disabled just before the menu opens, so changes of the ball or
    // the mode need not update them one by one.
    connect(this, &Dialog::aboutToShowWindowMenu, this, &MainDialog::updateWindowMenu);
    setWindowIcon(icon); // one icon in every size: the desktop takes the big and the small one

    // The range goes first, because a slider clamps its value to the range it has at that moment.
    viewSlider->setRange(BallEntry::firstView, BallEntry::lastView);
    viewSlider->setValue(view.viewOffset);
    // `actionTriggered` reports the user's slider actions and not `setValue`, so setting the
    // slider from code does not come back through `onViewSlider`.
    connect(viewSlider, &QAbstractSlider::actionTriggered, this, &MainDialog::onViewSlider);

    // Loaded at the screen's density for painting; the cell map below takes its own copy at the
    // plain size, so a click needs no scaling.
    pictureBitmap = loadBitmap(ballPictureBitmapId, pictureScale(devicePixelRatioF()));
    cellMap = CellMap(loadBitmap(ballPictureBitmapId)); // clicks come in the picture's own units
    setButtonImage(*stepBackButton, leftArrowBitmapId);
    setButtonImage(*stepForwardButton, rightArrowBitmapId);

    // Each handler captures its colour by value, as the loop variable is gone when the click
    // comes.
    for (int i = 0; i < ::colorCount; ++i) {
        const BallColor color = colorOfButton(firstColorButtonId + i);
        platform::ColorButton* colorButton = colorButtons[i];
        colorButton->setFaceColor(QColor::fromRgb(toQRgb(displayColor(color))));
        colorButton->setCornerText(QString::number(color)); // the key that paints it too
        connect(colorButton, &QAbstractButton::clicked, this, [this, color] { paintCell(color); });
    }
    busyLabel->setColors(busyRed, busyTextWhite);

    connect(stepForwardButton, &QAbstractButton::clicked, this, &MainDialog::onStepForward);
    connect(stepBackButton, &QAbstractButton::clicked, this, &MainDialog::onStepBack);
    connect(solveButton, &QAbstractButton::clicked, this, &MainDialog::onSolve);
    connect(testBallButton, &QAbstractButton::clicked, this, &MainDialog::onTestBall);
    connect(resetButton, &QAbstractButton::clicked, this, &MainDialog::onReset);
    connect(shortSolveButton, &QAbstractButton::clicked, this, &MainDialog::onShortSolve);
    connect(stopSearchButton, &QAbstractButton::clicked, this, [this] { searchRunner.requestStop(); });
    connect(&busyTicker, &QTimer::timeout, this, &MainDialog::showBusyText);

    // The picture is painted, not a control; this stands over it for screen readers
    // and lets the mouse and the painting through.
    pictureAccess = new QWidget(this);
    pictureAccess->setGeometry(QRect(pictureOrigin, QSize(pictureWidth, pictureHeight)));
    pictureAccess->setAttribute(Qt::WA_TransparentForMouseEvents);
    pictureAccess->setFocusPolicy(Qt::NoFocus);
    // Needs `pictureAccess` and the controls found above, since it writes names and descriptions
    // into them.
    nameControls();

    // The counts stand below the place of "Reset", in the colour field's columns.
    const QRect countsPlace = platform::dialogUnitsToPixels(307, 122, 71, 40);
    EntryCountsView::Columns columns;
    // The first four buttons form the upper row, so their left edges serve both rows. Subtracting
    // the place of the counts turns dialog coordinates into the widget's own: a button at x 480
    // with the counts at x 470 gives 10.
    for (int column = 0; column < 4; ++column)
        columns.lefts[column] = colorButtons[column]->x() - countsPlace.x();
    columns.width = colorButtons[0]->width();
    countsView = std::make_unique<EntryCountsView>(this, columns);
    countsView->setGeometry(countsPlace);

    addBall3dButton();

    steps = new StepList(this);
    connect(steps, &StepList::stepChosen, this, &MainDialog::goToStep);
    stepListWanted = stepListWantedSetting();
    placeStepList();

    // Keys reach onKey wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Start on the first colour, not on "Beenden", so that no key ends the program by accident.
    colorButtons[0]->setFocus(Qt::OtherFocusReason);
    // Comes after all controls, the counts and the step list are in place, so that a restored ball
    // finds them ready.
    restoreKeptBall();
}

// While a search runs, "Beenden", Escape and the close box are lost like every other
// input meant for the locked group.
bool MainDialog::mayQuit()
{
    if (searchRunning())
        return false;
    // The question stays true: a ball kept in the file is there at the next start.
    const QString question = keeper.holdsBall()
        ? QCoreApplication::translate(
            "MainDialog", "Der eingegebene Ball bleibt für den nächsten Start aufbewahrt. Globulon beenden?")
        : QCoreApplication::translate("MainDialog", "Der eingegebene Ball geht verloren. Globulon beenden?");
    // The answer decides: `accept` and `reject` go on to close the dialog only when this returns
    // true.
    return mayLoseBall(QCoreApplication::translate("MainDialog", "Globulon beenden"), question);
}

void MainDialog::accept()
{
    if (mayQuit())
        Dialog::accept();
}

// Escape and the window's close box arrive here in Qt dialogs, so they pass the same check as
// `accept`.
void MainDialog::reject()
{
    if (mayQuit())
        Dialog::reject();
}

void MainDialog::nameControls()
{
    const std::pair<QWidget*, int> fixed[] = {
        {quitButton, quitButtonId},
        {viewSlider, viewSliderId},
        {solveButton, solveButtonId},
        {shortSolveButton, shortSolveButtonId},
        {stopSearchButton, stopSearchButtonId},
        {resetButton, resetButtonId},
        {testBallButton, testBallButtonId},
        {busyLabel, busyLabelId},
        {stepLine, stepLineId},
    };
    for (const auto& [control, id] : fixed) {
        const ControlName name = fixedControlName(id);
        // A control without a name of its own in the table keeps the accessible name it has,
        // instead of having it wiped by an empty one. The tooltip is set in either case.
        if (!name.name.isEmpty())
            control->setAccessibleName(name.name);
        control->setToolTip(name.toolTip);
    }
    for (int i = 0; i < ::colorCount; ++i) {
        const ControlName name = colorButtonName(colorOfButton(firstColorButtonId + i));
        colorButtons[i]->setAccessibleName(name.name);
        colorButtons[i]->setToolTip(name.toolTip);
    }
    // These names depend on the mode, so they have a method of their own that can be called again
    // without renaming the rest.
    nameArrowButtons();
    pictureAccess->setAccessibleName(pictureName());
    describePicture();
}

// The arrows do different things in entry mode and in playback. A change of mode therefore has to
// be followed by this call, or screen readers and tooltips keep describing the former use.
void MainDialog::nameArrowButtons()
{
    const bool playback = session.inPlayback();
    for (const auto& [button, name] :
         {std::pair{stepBackButton, stepBackName(playback)}, std::pair{stepForwardButton, stepForwardName(playback)}}) {
        button->setAccessibleName(name.name);
        button->setToolTip(name.toolTip);
    }
}

// Entry mode: the cursor's cell and its colour; playback: the step line.
void MainDialog::describePicture()
{
    // The overlay is made in the middle of `initDialog`; a call before that has nothing to
    // describe.
    if (!pictureAccess)
        return;
    const BallEntry& entry = session.entry();
    pictureAccess->setAccessibleDescription(
        session.inPlayback() ? stepLineText(session.guide())
                             : cursorCellDescription(entry.cursorRow(), entry.cursorColumn(), entry.cursorColor()));
}

void MainDialog::onAbout()
{
    // `exec` returns only when the box is closed, so a local object lives long enough.
    AboutDialog about(this);
    about.exec();
}

// Runs each time the window menu is about to open and reads the session afresh. One flag, whether
// there is a solution, governs copying it as well as copying, printing and saving the steps.
void MainDialog::updateWindowMenu()
{
    commands.paste->setEnabled(canEnterCells());
    const bool solution = session.guide().hasSolution();
    commands.copySolution->setEnabled(solution);
    // Both conditions are needed: the history may hold a change while the ball must not be changed
    // just now, and the other way round.
    commands.undo->setEnabled(canChangeBall() && session.history().canUndo());
    commands.redo->setEnabled(canChangeBall() && session.history().canRedo());
    commands.editBall->setEnabled(session.canEditBall());
    commands.shortestSolve->setEnabled(canEnterCells());
    for (QAction* stepsCommand : {commands.copySteps, commands.printSteps, commands.saveStepsPdf})
        stepsCommand->setEnabled(solution);
    commands.toggleStepList->setText(stepListToggleText(stepListWanted));
}

void MainDialog::paintEvent(QPaintEvent* event)
{
    Dialog::paintEvent(event);
    QPainter painter(this);
    if (isMinimized()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        // The added 1 rounds an odd remainder up: at width 101 the left edge is (101 - 32 + 1) / 2
        // = 35, at width 100 it is 34.
        painter.drawPixmap((width() - iconSize + 1) / 2, (height() - iconSize + 1) / 2,
                           icon.pixmap(iconSize, iconSize));
        return;
    }
    // The picture at the screen's density: twice the pixels on a screen that scales at all
    // (reloaded when the window moves to another screen); each repaint fills every region.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Compares the scale wanted with the one loaded, not with the screen's ratio itself: a ratio
    // of 1.5 wants 2, so a bitmap of ratio 2 is kept and not reloaded at each repaint.
    if (pictureBitmap.devicePixelRatio() != pictureScale(ratio))
        pictureBitmap = loadBitmap(ballPictureBitmapId, pictureScale(ratio));
    // The dialog itself is painted already; the picture goes on top.
    describePicture();
    // Paints the cells for the current view and the next move into the bitmap, so it must come
    // before the bitmap is drawn. As this happens at each repaint, a change of state needs only an
    // `update` to show.
    dialogState().paintPicture(pictureBitmap, view, session.guide().nextMove());
    followBall3d();
    // Between 1 and 2 (1.5, say) the finer picture is scaled down smoothly, keeping the lines even.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != pictureBitmap.devicePixelRatio());
    // Qt divides the image's pixels by its own ratio, so either bitmap covers the same logical
    // area, and clicks fit the plain-sized cell map.
    painter.drawImage(pictureOrigin, pictureBitmap);
}

// The text is fetched anew at each call, and the dialog is named as owner so that the box belongs
// to this window.
void MainDialog::onHelp()
{
    platform::MessageBoxRequest request;
    request.owner = this;
    request.caption = helpCaption();
    request.text = helpText();
    platform::messageBox(request);
}
