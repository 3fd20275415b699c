// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog.h"

#include "platform/control_builder.h"
#include "platform/dialog_units.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>

#include <utility>

namespace platform {

namespace {

// The template's texts in the user's language, looked up when the dialog is made.
DialogTemplate translated(DialogTemplate dialogTemplate)
{
    // The texts are then shown just as the template has them.
    if (!dialogTemplate.textContext)
        return dialogTemplate;
    const auto translate = [&](std::string& text) {
        if (!text.empty())
            text = QCoreApplication::translate(dialogTemplate.textContext, text.c_str()).toStdString();
    };
    translate(dialogTemplate.caption);
    for (ControlTemplate& control : dialogTemplate.controls)
        translate(control.text);
    return dialogTemplate;
}

} // namespace

// Only the window's frame, title and menu entry are set up here; the controls wait for
// createWindow, because initDialog is virtual and a call from this constructor would not reach a
// derived class.
Dialog::Dialog(DialogTemplate dialogTemplate, QWidget* owner)
    : QDialog(owner), template_(translated(std::move(dialogTemplate)))
{
    // CustomizeWindowHint turns off Qt's default decorations, so that a close box appears only if
    // the template asks for a system menu.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (template_.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromStdString(template_.caption));
    setModal(true);
    // Added first, so it heads the window menu, before the actions of derived dialogs. The tab
    // puts "Alt+F4" in the menu's shortcut column; it binds no key.
    addAction(QCoreApplication::translate("SystemMenu", "Schließen\tAlt+F4"), this, &QWidget::close);
}

Dialog::~Dialog() = default;

void Dialog::createWindow()
{
    if (created_)
        return;
    // Set before the work starts, so that showing the dialog again from within initDialog does not
    // build the controls twice.
    created_ = true;
    // Must come before the controls are made: they inherit this font, and their texts are fitted
    // with it.
    setFont(dialogFont(template_));
    setFixedSize(dialogUnitsToPixelsX(template_.width), dialogUnitsToPixelsY(template_.height));
    const std::vector<QWidget*> controls = buildControls(*this, template_);
    // A template without an OK button gives nullptr and is left unconnected.
    if (auto* ok = findControl<QAbstractButton>(*this, okButtonId))
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);

    for (QKeySequence keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &Dialog::openWindowMenuFromKeyboard);
    }

    for (QWidget* control : controls) {
        // Asks isHidden and not isVisible, because the dialog itself is not on screen yet and no
        // child would count as visible.
        if (control->focusPolicy() != Qt::NoFocus && !control->isHidden() && control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    // Last, so that an override finds its controls ready and may move the focus elsewhere.
    initDialog();
}

void Dialog::setVisible(bool visible)
{
    // Before the base class shows the window, so that it appears at its final size with its
    // controls in place.
    if (visible)
        createWindow();
    QDialog::setVisible(visible);
}

void Dialog::addWindowMenuSeparator()
{
    addAction(QString())->setSeparator(true);
}

void Dialog::contextMenuEvent(QContextMenuEvent* event)
{
    // A right-click on a child control opens nothing here; the keyboard opens the menu wherever
    // the focus is.
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) == nullptr)
        popupWindowMenu(event->globalPos());
    else if (event->reason() == QContextMenuEvent::Keyboard)
        openWindowMenuFromKeyboard();
}

void Dialog::openWindowMenuFromKeyboard()
{
    // The keyboard gives no position, so the menu opens at the top left corner of the client area.
    popupWindowMenu(mapToGlobal(QPoint(0, 0)));
}

// A chosen item triggers its action once the menu has closed.
void Dialog::popupWindowMenu(QPoint globalPosition)
{
    // Emitted before the actions are read, so that changes made by a slot show in this very menu.
    Q_EMIT aboutToShowWindowMenu();
    QMenu menu(this);
    // The menu only refers to the actions; they stay with the dialog when the menu is destroyed on
    // return.
    menu.addActions(actions());
    menu.exec(globalPosition);
}

} // namespace platform
