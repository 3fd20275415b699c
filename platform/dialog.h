// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QDialog>

namespace platform {

// A dialog built from a template, the first time it is shown. A derived dialog keeps its
// controls in members (findControl by the template's id) and connects their signals in
// initDialog. The template's OK button accepts the dialog; Escape and the close box reject
// it, as QDialog does.
//
// Window managers keep their window menu to themselves, so the dialog has one of its own:
// "Schließen", then the dialog's actions (QWidget::actions) in order, opened by a right-click
// on the background, Shift+F10 or the Menu key. Just before it opens, aboutToShowWindowMenu
// lets the dialog enable its items.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(DialogTemplate dialogTemplate, QWidget* owner = nullptr);
    ~Dialog() override;

    // Showing the dialog the first time creates its controls and runs initDialog.
    void setVisible(bool visible) override;

    // Ends the window menu's actions with a separator.
    void addWindowMenuSeparator();

Q_SIGNALS:
    void aboutToShowWindowMenu();

protected:
    // Once the controls are made, the first with a tab stop holding the focus.
    virtual void initDialog() {}

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWindow();
    void openWindowMenuFromKeyboard();
    void popupWindowMenu(QPoint globalPosition);

    const DialogTemplate template_;
    bool created_ = false;
};

} // namespace platform
