// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace platform {

// The font of a template: the desktop's sans-serif face at the template's size.
QFont dialogFont(const DialogTemplate& dialogTemplate);

// Creates the template's controls as children of the dialog, in template order (the tab
// order), and returns them in that order. A control with an id is named by it (controlName).
std::vector<QWidget*> buildControls(QWidget& dialog, const DialogTemplate& dialogTemplate);

// The object name of the template's control with this id.
QString controlName(int id);

// The dialog's control with this id, as its dialog sets its members once the controls are
// made; nullptr for an unknown id or a control of another kind.
template <class Control = QWidget> Control* findControl(const QWidget& dialog, int id)
{
    return dialog.findChild<Control*>(controlName(id), Qt::FindDirectChildrenOnly);
}

} // namespace platform
