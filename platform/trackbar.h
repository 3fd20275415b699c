// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

namespace platform {

// A horizontal slider with a tick at every position, where a page is one position. Its keys
// each trigger one action: Left, Up and Page Up lower the position, Right, Down and Page Down
// raise it, Home and End go to the ends, whatever Qt's own slider would do with them.
class Trackbar : public QSlider {
    Q_OBJECT

public:
    explicit Trackbar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
