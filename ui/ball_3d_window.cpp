// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ball_3d_window.h"

#include "platform/reduced_motion.h"
#include "ui/ball_3d_view.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

constexpr int startSize = 420;

} // namespace

Ball3dWindow::Ball3dWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QCoreApplication::translate("Ball3dWindow", "3-D-Ansicht – Globulon"));
    view_ = new Ball3dView(this);
    animationChoice_ = new QCheckBox(QCoreApplication::translate("Ball3dWindow", "Züge &bewegt zeigen"), this);
    animationChoice_->setChecked(!platform::desktopAsksForReducedMotion());
    view_->setAnimated(animationChoice_->isChecked());
    connect(animationChoice_, &QCheckBox::toggled, view_, &Ball3dView::setAnimated);
    connect(view_, &Ball3dView::cellClicked, this, &Ball3dWindow::cellClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(animationChoice_);
    resize(startSize, startSize);

    view_->installEventFilter(this);
    animationChoice_->installEventFilter(this);
    view_->setFocus(Qt::OtherFocusReason);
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
        if (!viewOwn && !choiceOwn && onKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Ball3dWindow::keyPressEvent(QKeyEvent* event)
{
    if (!onKey(*event))
        QWidget::keyPressEvent(event);
}

bool Ball3dWindow::onKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
        close();
        return true;
    }
    return keyHandler_ && keyHandler_(key);
}
