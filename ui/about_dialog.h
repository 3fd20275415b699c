// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog.h"

// The about box: name, version, licence and a picture; "OK" and the cancel command close it.
class AboutDialog : public platform::Dialog {
public:
    explicit AboutDialog(QWidget* owner);

protected:
    void initDialog() override;
};
