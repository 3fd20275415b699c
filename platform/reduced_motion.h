// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Whether the desktop asks programs to leave out animations: GNOME's "enable-animations"
// switched off (through gsettings, or GTK's settings.ini), or KDE's animation speed set
// to instant. False where nothing says so.
bool desktopAsksForReducedMotion();

} // namespace platform
