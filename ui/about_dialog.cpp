// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include "res/resource_ids.h"
#include "res/resources.h"

AboutDialog::AboutDialog(QWidget* owner) : Dialog(::dialogTemplate(aboutDialogId), owner) {}
