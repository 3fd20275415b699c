// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"
#include "translations/user_language.h"
#include "ui/main_dialog.h"

// Opens the display, then the language, then the dialog: the dialog's texts are translated while
// it is built, so the language must be there first. The exit code is 1 without a display or when a
// search gave up.
int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> application = platform::openDisplay(argc, argv);
    if (!application)
        return 1;
    const UserLanguage language;
    MainDialog dialog;
    return dialog.exec() == MainDialog::searchGaveUp ? 1 : 0;
}
