#include "ui/about_dialog.h"

#include "res/resource_ids.h"
#include "res/resources.h"

AboutDialog::AboutDialog(platform::Dialog* owner) : Dialog(::dialogTemplate(aboutDialogId), owner) {}
