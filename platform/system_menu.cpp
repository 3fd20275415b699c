// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <utility>

namespace platform {

// Keeps menu entries as plain data and builds a fresh QMenu from them at each popup, so changes to
// text or state show at the next opening. The close item is put in first, and appended entries
// follow in call order.
SystemMenu::SystemMenu(Deliver deliver) : deliver_(std::move(deliver))
{
    items_.push_back({SC_CLOSE, QCoreApplication::translate("SystemMenu", "Schließen\tAlt+F4"), false, true});
}

void SystemMenu::appendSeparator()
{
    items_.push_back({0, {}, true, true});
}

void SystemMenu::appendItem(unsigned id, const QString& text)
{
    items_.push_back({id, text, false, true});
}

void SystemMenu::setItemEnabled(unsigned id, bool enabled)
{
    // An unknown id changes nothing; separators are skipped, so id 0 cannot hit them.
    for (Item& item : items_)
        if (!item.separator && item.id == id)
            item.enabled = enabled;
}

void SystemMenu::setItemText(unsigned id, const QString& text)
{
    for (Item& item : items_)
        if (!item.separator && item.id == id)
            item.text = text;
}

void SystemMenu::popup(QWidget* owner, QPoint globalPosition)
{
    QMenu menu(owner);
    for (const Item& item : items_) {
        if (item.separator)
            menu.addSeparator();
        else {
            QAction* action = menu.addAction(item.text);
            action->setData(item.id);
            action->setEnabled(item.enabled);
        }
    }
    const QAction* chosen = menu.exec(globalPosition);
    // exec() returns nullptr when the menu is dismissed, and then no command is delivered.
    if (chosen)
        deliver_(chosen->data().toUInt());
}

} // namespace platform
