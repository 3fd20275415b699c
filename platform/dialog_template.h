#pragma once

#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
    pushButton,
    defaultPushButton,
    ownerDrawnButton,
    trackbar,
    staticText,
    picture,
    etchedLine,
};

// Style bits of a control; positions and sizes are in dialog units.
enum ControlStyle : unsigned {
    tabStop = 1u << 0,
    hidden = 1u << 1,
    staticEdge = 1u << 2,
    group = 1u << 3,
    multiLine = 1u << 4,
    centred = 1u << 5,
    bitmapImage = 1u << 6,
    ticksBothSides = 1u << 7,
    ticksEveryPosition = 1u << 8,
    disabled = 1u << 9,
};

inline constexpr int noControlId = -1;
// Commands that end a dialog by default.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

struct ControlTemplate {
    int id = noControlId;
    ControlKind kind = ControlKind::staticText;
    std::string text; // UTF-8
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    unsigned style = 0;
    std::string image; // file or ":/" resource shown by a picture control
};

enum DialogStyle : unsigned {
    systemMenuStyle = 1u << 0,
    centredOnScreen = 1u << 1,
    appWindow = 1u << 2, // own task-bar button
    modalFrame = 1u << 3,
};

// A dialog as data: the controls in template order, which is also the tab order.
struct DialogTemplate {
    int id = 0;
    std::string caption;
    int width = 0;
    int height = 0;
    int fontPointSize = 8;
    unsigned style = 0;
    std::vector<ControlTemplate> controls;
};

} // namespace platform
