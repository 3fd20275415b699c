#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MessageIcon { none, warning };

struct MessageBoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::none;
};

// Shows the request and returns the command of the button that closed it.
using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// The presenter of the program: a modal box with one OK button; returns 1 (OK) once
// the user closes it.
int showModalMessageBox(const MessageBoxRequest& request);

// Shows the box through the current presenter.
int messageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon);

// Replaces the presenter while it lives, so that tests can answer message boxes.
class ScopedMessageBoxPresenter {
public:
    explicit ScopedMessageBoxPresenter(MessageBoxPresenter presenter);
    ~ScopedMessageBoxPresenter();
    ScopedMessageBoxPresenter(const ScopedMessageBoxPresenter&) = delete;
    ScopedMessageBoxPresenter& operator=(const ScopedMessageBoxPresenter&) = delete;

private:
    MessageBoxPresenter previous_;
};

} // namespace platform
