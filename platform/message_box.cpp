// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace platform {

namespace {

// Shows message boxes through a replaceable function. Both messageBox overloads end in the
// presenter held by presenter(), which is showModalMessageBox until a ScopedMessageBoxPresenter
// swaps in another. The modal version blocks in exec() and turns the clicked button into an ID
// constant.
QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

int showModalMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(iconOf(request.icon), request.caption, request.text, QMessageBox::NoButton, request.owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setInformativeText(request.details);
    if (request.buttons == MessageButtons::ok) {
        box.addButton(QMessageBox::Ok);
        box.exec();
        // The result is IDOK however the box was closed, Escape included.
        return IDOK;
    }
    QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBox", "&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("MessageBox", "&Nein"), QMessageBox::NoRole);
    // Return and Escape keep what is there.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Anything but a click on the yes button counts as IDNO.
    return box.clickedButton() == yes ? IDYES : IDNO;
}

namespace {

MessageBoxPresenter& presenter()
{
    // Created on first use and returned by reference, so that the scoped class can assign to it.
    static MessageBoxPresenter current = showModalMessageBox;
    return current;
}

} // namespace

int messageBox(const MessageBoxRequest& request)
{
    return presenter()(request);
}

int messageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    MessageBoxRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    return messageBox(request);
}

ScopedMessageBoxPresenter::ScopedMessageBoxPresenter(MessageBoxPresenter replacement)
    : previous_(std::exchange(presenter(), std::move(replacement)))
{
}

// Puts back what the constructor took out, so nested replacements must end in reverse order of
// their creation.
ScopedMessageBoxPresenter::~ScopedMessageBoxPresenter()
{
    presenter() = std::move(previous_);
}

} // namespace platform
