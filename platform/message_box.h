// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

enum class MessageIcon { none, warning, question };

// One OK button, or "Ja" and "Nein" with "Nein" preselected and answering Escape.
enum class MessageButtons { ok, yesNo };

// The answers: OK of a box with one button, "Ja" and "Nein" of one with two.
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::none;
    MessageButtons buttons = MessageButtons::ok;
    QString details; // shown below the text, smaller; empty for none
};

// Shows the request and returns the command of the button that closed it.
using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// The presenter of the program: a modal box; returns 1 (OK) once the user closes a box
// with one button, IDYES or IDNO for one with two.
int showModalMessageBox(const MessageBoxRequest& request);

// Shows the box through the current presenter.
int messageBox(const MessageBoxRequest& request);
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
