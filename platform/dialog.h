// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QDialog>

#include <map>
#include <memory>

class QAbstractButton;
class QImage;
class QPainter;

namespace platform {

class SystemMenu;
class Trackbar;

// A dialog built from a template. A derived dialog connects the signals of its controls
// (found by id) in OnInitDialog and paints over the dialog in onPaint. What the layer
// routes itself: the ending commands OK and cancel (Enter, Escape, the close box) to
// onCommand, and the system menu's items to onSysCommand.
class Dialog : public QDialog {
    Q_OBJECT

public:
    explicit Dialog(DialogTemplate dialogTemplate, QWidget* owner = nullptr);
    ~Dialog() override;

    // Creates the controls and runs OnInitDialog, once; doModal does this itself.
    void createWindow();
    // Shows the dialog modally in a nested event loop; returns the endDialog result.
    int doModal();
    void endDialog(int result);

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
    // Paints the whole client area, onPaint included, before returning.
    void repaintNow();

    SystemMenu* systemMenu() const { return systemMenu_.get(); }

protected:
    virtual bool OnInitDialog() { return true; }
    // OK and cancel end the dialog with their id.
    virtual void onCommand(int id);
    // Runs after the dialog itself is painted, on a painter of the client area.
    virtual void onPaint(QPainter&) {}
    // The close command sends cancel; others do nothing.
    virtual void onSysCommand(unsigned id);
    // Just before the system menu opens, so that the dialog can enable its items.
    virtual void onInitMenu(SystemMenu&) {}

    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openSystemMenuFromKeyboard();
    void popupSystemMenu(QPoint globalPosition);

    const DialogTemplate template_;
    std::map<int, QWidget*> items_; // owned by this widget as their parent
    std::unique_ptr<SystemMenu> systemMenu_;
    bool created_ = false;
};

} // namespace platform
