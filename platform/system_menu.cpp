#include "platform/system_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <utility>

namespace platform {

SystemMenu::SystemMenu(Deliver deliver) : deliver_(std::move(deliver))
{
    items_.push_back({SC_CLOSE, QCoreApplication::translate("SystemMenu", "Schließen\tAlt+F4"), false});
}

void SystemMenu::appendSeparator() { items_.push_back({0, {}, true}); }

void SystemMenu::appendItem(unsigned id, const QString& text) { items_.push_back({id, text, false}); }

void SystemMenu::popup(QWidget* owner, QPoint globalPosition)
{
    QMenu menu(owner);
    for (const Item& item : items_) {
        if (item.separator)
            menu.addSeparator();
        else
            menu.addAction(item.text)->setData(item.id);
    }
    const QAction* chosen = menu.exec(globalPosition);
    if (chosen)
        deliver_(chosen->data().toUInt());
}

} // namespace platform
