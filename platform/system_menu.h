// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

inline constexpr unsigned SC_CLOSE = 0xF060;

// A dialog's own system menu. Window managers keep their window menu to themselves,
// so the dialog opens this one on a right-click on its background, Shift+F10 or the
// Menu key. Choosing an item delivers a system command with the item's id.
class SystemMenu {
public:
    struct Item {
        unsigned id = 0; // 0 for a separator
        QString text;
        bool separator = false;
        bool enabled = true;
    };

    using Deliver = std::function<void(unsigned id)>;

    explicit SystemMenu(Deliver deliver);

    void appendSeparator();
    void appendItem(unsigned id, const QString& text);
    void setItemEnabled(unsigned id, bool enabled);
    void setItemText(unsigned id, const QString& text);
    const std::vector<Item>& items() const { return items_; }

    // Runs the menu at a global position; the chosen item's command follows its close.
    void popup(QWidget* owner, QPoint globalPosition);

private:
    Deliver deliver_;
    std::vector<Item> items_;
};

} // namespace platform
