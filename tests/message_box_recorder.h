// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"
#include "platform/message_box.h"

#include <vector>

// While it lives, every message box is kept here instead of shown, and answered with
// answer (OK unless set; IDYES or IDNO for a question).
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(int answer = platform::IDOK) : answer_(answer) {}

    const std::vector<platform::MessageBoxRequest>& shown() const { return shown_; }
    void answerWith(int answer) { answer_ = answer; }

private:
    std::vector<platform::MessageBoxRequest> shown_;
    int answer_;
    // Last: it calls into the members above until it is gone.
    platform::ScopedMessageBoxPresenter presenter_{[this](const platform::MessageBoxRequest& request) {
        shown_.push_back(request);
        return answer_;
    }};
};
