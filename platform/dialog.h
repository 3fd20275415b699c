#pragma once

#include "platform/ctl_color.h"
#include "platform/dialog_template.h"
#include "platform/gdi_objects.h"

#include <QDialog>

#include <map>
#include <memory>

class QPainter;

namespace platform {

class Bitmap;
class Icon;
class SystemMenu;
class Trackbar;

// A dialog built from a template. The layer turns Qt's events into the calls below:
// clicks into commands by control id, slider actions into horizontal-scroll codes,
// painting into onPaint, colour questions of the controls into onCtlColor, the
// system menu and the close box into system commands. A derived dialog overrides the
// handlers it needs and passes the rest on to these defaults.
class Dialog : public QDialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate, Dialog* owner = nullptr);
    ~Dialog() override;

    // Creates the controls and runs OnInitDialog, once; doModal does this itself.
    void createWindow();
    // Shows the dialog modally in a nested event loop; returns the endDialog result.
    int doModal();
    void endDialog(int result);

    // Entry points of the routing; the layer calls them, tests may too.
    void sendCommand(int id) { onCommand(id); }
    void sendHScroll(int code, int position, int controlId) { onHScroll(code, position, controlId); }
    void sendSysCommand(unsigned id, long long argument = 0) { onSysCommand(id, argument); }
    const Brush& sendCtlColor(CtlColorDC& dc, int controlId, CtlColorKind kind)
    {
        return onCtlColor(dc, controlId, kind);
    }
    const Icon* sendQueryDragIcon() { return onQueryDragIcon(); }

    // Controls by id; nullptr for an unknown id.
    QWidget* item(int id) const;
    Trackbar* trackbar(int id) const;
    void enableItem(int id, bool enable);
    void showItem(int id, bool show);
    void setButtonImage(int id, const Bitmap& bitmap);
    // Invalidates, erases and repaints one control's area before returning.
    void redrawItemNow(int id);
    // Paints the whole client area, onPaint included, before returning.
    void repaintNow();

    SystemMenu* systemMenu() const { return systemMenu_.get(); }
    void setIcon(const Icon& icon, bool big);
    bool isIconic() const { return isMinimized(); }
    const DialogTemplate& dialogTemplate() const { return template_; }

    // The painter of the client area while onPaint runs, else nullptr.
    QPainter* clientPainter() const { return painter_; }

protected:
    virtual bool OnInitDialog() { return true; }
    // Default: commands 1 and cancel end the dialog with their id.
    virtual void onCommand(int id);
    virtual void onHScroll(int code, int position, int controlId);
    virtual void onPaint() {}
    // Default: the dialog's background brush.
    virtual const Brush& onCtlColor(CtlColorDC& dc, int controlId, CtlColorKind kind);
    // Default: the close command sends the cancel command; others do nothing.
    virtual void onSysCommand(unsigned id, long long argument);
    virtual const Icon* onQueryDragIcon() { return nullptr; }

    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void openSystemMenuFromKeyboard();

    const DialogTemplate& template_;
    std::map<int, QWidget*> items_; // owned by this widget as their parent
    std::unique_ptr<SystemMenu> systemMenu_;
    Brush backgroundBrush_;
    QPainter* painter_ = nullptr;
    bool created_ = false;
};

} // namespace platform
