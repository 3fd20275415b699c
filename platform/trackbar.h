// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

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
    Q_OBJECT

public:
    explicit Trackbar(QWidget* parent);

    void setRange(int minimum, int maximum, bool redraw);
    void setPosition(int position, bool redraw);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

Q_SIGNALS:
    // A horizontal-scroll notification: one of the codes above and the thumb's position.
    void notified(int code, int position);

private:
    void onAction(int action);
};

} // namespace platform
