// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace platform {

// The application object on the user's display, in one look on every desktop (Fusion), so
// that the controls keep their template sizes. Without a display it says so in one line on
// the standard error stream and returns nullptr; a display that Qt cannot open ends the
// process with one line and status 1. argc must outlive the object.
std::unique_ptr<QApplication> openDisplay(int& argc, char** argv);

} // namespace platform
