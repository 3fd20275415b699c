#include "platform/message_box.h"

#include <QMessageBox>

#include <utility>

namespace platform {

int showModalMessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(request.icon == MessageIcon::warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    request.caption, request.text, QMessageBox::Ok, request.owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return 1;
}

namespace {

MessageBoxPresenter& presenter()
{
    static MessageBoxPresenter current = showModalMessageBox;
    return current;
}

} // namespace

int messageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon)
{
    return presenter()(MessageBoxRequest{owner, text, caption, icon});
}

ScopedMessageBoxPresenter::ScopedMessageBoxPresenter(MessageBoxPresenter replacement)
    : previous_(std::exchange(presenter(), std::move(replacement)))
{
}

ScopedMessageBoxPresenter::~ScopedMessageBoxPresenter() { presenter() = std::move(previous_); }

} // namespace platform
