// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include "platform/control_builder.h"
#include "platform/static_label.h"
#include "res/resource_ids.h"
#include "res/resources.h"

AboutDialog::AboutDialog(QWidget* owner) : Dialog(::dialogTemplate(aboutDialogId), owner) {}

void AboutDialog::initDialog()
{
    // The version as the build defines it, the one place it is written.
    if (auto* version = platform::findControl<platform::StaticLabel>(*this, aboutVersionId))
        version->setText(version->text().arg(QStringLiteral(GLOBULON_VERSION)));
}
