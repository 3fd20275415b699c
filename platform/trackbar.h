#pragma once

#include <QSlider>

#include <functional>

namespace platform {

// Notification codes of the horizontal-scroll message.
inline constexpr int TB_LINEUP = 0;
inline constexpr int TB_LINEDOWN = 1;
inline constexpr int TB_PAGEUP = 2;
inline constexpr int TB_PAGEDOWN = 3;
inline constexpr int TB_THUMBPOSITION = 4;
inline constexpr int TB_THUMBTRACK = 5;
inline constexpr int TB_TOP = 6;
inline constexpr int TB_BOTTOM = 7;
inline constexpr int TB_ENDTRACK = 8;

// A horizontal slider that reports each action as a notification code with the
// position: line and page steps (a page is one position), thumb track while dragging,
// thumb position on release, top and bottom for Home and End, end-track after each action.
class Trackbar : public QSlider {
public:
    using Notify = std::function<void(int code, int position)>;

    Trackbar(QWidget* parent, Notify notify);

    void setRange(int minimum, int maximum, bool redraw);
    void setPosition(int position, bool redraw);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onAction(int action);

    Notify notify_;
};

} // namespace platform
