// SPDX-License-Identifier: GPL-3.0-or-later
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
    multiLine = 1u << 3,
    centred = 1u << 4,
    bitmapImage = 1u << 5,
    disabled = 1u << 6,
};

inline constexpr int noControlId = -1;
// The template's button that accepts the dialog, as Enter on the default button does.
inline constexpr int okButtonId = 1;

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

// A dialog as data: the controls in template order, which is also the tab order.
struct DialogTemplate {
    std::string caption;
    int width = 0;
    int height = 0;
    int fontPointSize = 8;
    bool systemMenu = false; // and a close box
    std::vector<ControlTemplate> controls;
    // Context of the caption's and the controls' texts in the translation; none: shown as they are.
    const char* textContext = nullptr;
};

} // namespace platform
