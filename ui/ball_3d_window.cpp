// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_window.h"

#include "platform/reduced_motion.h"
#include "ui/ball_3d_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Holds the 3-D view and its animation checkbox in a window of their own, finds a place for it
// next to the owner and shares out the keys. The free function placeBeside does the geometry on
// plain rectangles; the method of that name supplies the real frames and applies the result. Key
// presses in the two children pass through eventFilter first, and onKey decides there and in
// keyPressEvent whether Escape or the installed handler uses them.
constexpr int startSize = 420;
constexpr int ownerGap = 8;
// The smallest window in which the ball still reads well.
constexpr int leastSide = 200;

} // namespace

Ball3dWindow::Ball3dWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QCoreApplication::translate("Ball3dWindow", "3-D-Ansicht – Globulon"));
    view_ = new Ball3dView(this);
    animationChoice_ = new QCheckBox(QCoreApplication::translate("Ball3dWindow", "Züge &bewegt zeigen"), this);
    animationChoice_->setChecked(!platform::desktopAsksForReducedMotion());
    // The view is set by hand once, because the box got its state before the signal was connected.
    view_->setAnimated(animationChoice_->isChecked());
    connect(animationChoice_, &QCheckBox::toggled, view_, &Ball3dView::setAnimated);
    connect(view_, &Ball3dView::cellClicked, this, &Ball3dWindow::cellClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(animationChoice_);
    resize(startSize, startSize);

    view_->installEventFilter(this);
    animationChoice_->installEventFilter(this);
    // The view starts with the focus, so Home works without a click first.
    view_->setFocus(Qt::OtherFocusReason);
}

// QRect::right() and bottom() name the last pixel inside, hence the many ones added and taken
// away. An owner at x 100, 600 wide, has right() 699, so the band to its right starts at 699 + 1 +
// 8 = 708.
QRect placeBeside(QRect ownerFrame, QSize size, QRect room, int smallestSide)
{
    // The free band on each side of the owner, in the order they are tried.
    const QRect sides[] = {
        QRect(QPoint(ownerFrame.right() + 1 + ownerGap, room.top()), room.bottomRight()),
        QRect(room.topLeft(), QPoint(ownerFrame.left() - 1 - ownerGap, room.bottom())),
        QRect(QPoint(room.left(), ownerFrame.bottom() + 1 + ownerGap), room.bottomRight()),
        QRect(room.topLeft(), QPoint(room.right(), ownerFrame.top() - 1 - ownerGap)),
    };
    // Next to the owner within the band: level with its top (or left), moved in as needed.
    const auto within = [&](int side, QSize fitting) {
        const QRect& band = sides[side];
        // The size passed in must fit the band in both directions; otherwise the upper limit of
        // std::clamp would fall below the lower one. Both calls below keep to this.
        const int alongX = std::clamp(ownerFrame.left(), band.left(), band.right() + 1 - fitting.width());
        const int alongY = std::clamp(ownerFrame.top(), band.top(), band.bottom() + 1 - fitting.height());
        switch (side) {
        case 0: return QRect(QPoint(band.left(), alongY), fitting);
        case 1: return QRect(QPoint(band.right() + 1 - fitting.width(), alongY), fitting);
        case 2: return QRect(QPoint(alongX, band.top()), fitting);
        default: return QRect(QPoint(alongX, band.bottom() + 1 - fitting.height()), fitting);
        }
    };
    int best = -1;
    QSize bestSize;
    for (int side = 0; side < 4; ++side) {
        const QRect& band = sides[side];
        // The first side that takes the full size ends the search, even if a later one has more
        // room.
        if (band.width() >= size.width() && band.height() >= size.height())
            return within(side, size);
        // The requested size is part of the minimum, so the window is never enlarged. A band 300
        // wide and 1040 high gives a 440 by 480 window a square of 300.
        const int square = std::min({band.width(), band.height(), size.width(), size.height()});
        // Only a strictly larger square replaces the best so far, so equal sides keep the order in
        // which they are tried.
        if (square >= smallestSide && (best < 0 || square > bestSize.width())) {
            best = side;
            bestSize = QSize(square, square);
        }
    }
    if (best >= 0)
        return within(best, bestSize);
    // Cutting the size down to the room also keeps the limits of the clamp below in order.
    const QSize fitting = size.boundedTo(room.size());
    const int y = std::clamp(ownerFrame.top(), room.top(), room.bottom() + 1 - fitting.height());
    return {QPoint(room.right() + 1 - fitting.width(), y), fitting};
}

void Ball3dWindow::placeBeside(const QWidget& owner)
{
    const QScreen* screen = owner.screen();
    const QRect frame = owner.frameGeometry();
    // Placement counts the window's frame, but resize takes the size without it, so the difference
    // is kept and subtracted afterwards.
    const QSize margins = frameGeometry().size() - size();
    // The leading :: is needed because the method hides the free function of the same name.
    // Without a screen the owner's own frame serves as the room; no side has space then, and the
    // window lands over the owner.
    const QRect place = ::placeBeside(frame, frameGeometry().size(), screen ? screen->availableGeometry() : frame,
                                      leastSide);
    resize(place.size() - margins);
    move(place.topLeft());
}

void Ball3dWindow::follow(const ball3d::Shown& shown, const QString& description)
{
    view_->follow(shown);
    view_->setAccessibleDescription(description);
}

// Home belongs to the view (back to the front), the space bar to the choice; the dialog
// sees the other keys first.
bool Ball3dWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool viewOwn = watched == view_ && key.key() == Qt::Key_Home;
        const bool choiceOwn = watched == animationChoice_ && key.key() == Qt::Key_Space;
        // Returning true keeps the key from the child. A key that nobody used goes on to the child
        // as usual.
        if (!viewOwn && !choiceOwn && onKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Ball3dWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that a child leaves unused travel up to the window, so the handler can be offered a key
    // here that it already declined in the filter.
    if (!onKey(*event))
        QWidget::keyPressEvent(event);
}

bool Ball3dWindow::onKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    // The handler is tested first, since calling an empty std::function throws.
    return keyHandler_ && keyHandler_(key);
}
