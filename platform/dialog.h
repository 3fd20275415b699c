// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QDialog>

#include <map>
#include <memory>

class QAbstractButton;
class QImage;

namespace platform {

class SystemMenu;
class Trackbar;

// A dialog built from a template, the first time it is shown. A derived dialog connects the
// signals of its controls (found by id) in OnInitDialog. The template's OK button accepts the
// dialog; Escape and the close box reject it, as QDialog does. The system menu's items go
// to onSysCommand.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(DialogTemplate dialogTemplate, QWidget* owner = nullptr);
    ~Dialog() override;

    // Showing the dialog the first time creates its controls and runs OnInitDialog.
    void setVisible(bool visible) override;

    // As if the system menu's item with this id had been chosen.
    void sendSysCommand(unsigned id) { onSysCommand(id); }

    // Controls by id; nullptr for an unknown id or a control of another kind.
    QWidget* item(int id) const;
    QAbstractButton* button(int id) const;
    Trackbar* trackbar(int id) const;
    void enableItem(int id, bool enable);
    void showItem(int id, bool show);
    // doubleDensity: the same image at twice the pixels, shown on screens that scale by more than 1.
    void setButtonImage(int id, const QImage& image, const QImage& doubleDensity = {});
    // Invalidates, erases and repaints one control's area before returning.
    void redrawItemNow(int id);
    // Paints the whole client area before returning.
    void repaintNow();

    SystemMenu* systemMenu() const { return systemMenu_.get(); }

protected:
    virtual bool OnInitDialog() { return true; }
    // The close command closes the dialog, as the close box does; others do nothing.
    virtual void onSysCommand(unsigned id);
    // Just before the system menu opens, so that the dialog can enable its items.
    virtual void onInitMenu(SystemMenu&) {}

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWindow();
    void openSystemMenuFromKeyboard();
    void popupSystemMenu(QPoint globalPosition);

    const DialogTemplate template_;
    std::map<int, QWidget*> items_; // owned by this widget as their parent
    std::unique_ptr<SystemMenu> systemMenu_;
    bool created_ = false;
};

} // namespace platform
