// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_template.h"

#include <QFont>

#include <map>

class QWidget;

namespace platform {

// The font of a template: the desktop's sans-serif face at the template's size.
QFont dialogFont(const DialogTemplate& dialogTemplate);

// Creates the template's controls as children of the dialog, in template order (the
// tab order). Returns them by id; controls without an id are created but not returned.
std::map<int, QWidget*> buildControls(QWidget& dialog, const DialogTemplate& dialogTemplate);

} // namespace platform
