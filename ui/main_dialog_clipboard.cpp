// SPDX-License-Identifier: GPL-3.0-or-later
// The entered ball and its solution through the clipboard, in the command-line solver's form.
#include "ui/main_dialog.h"

#include "platform/message_box.h"
#include "ui/configuration_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

// Replaces the cells with the clipboard's configuration; text that is none gets a message
// and changes nothing, and an entered ball is replaced only when the user says so. The
// cursor and the view stay where they are; undo brings the earlier ball back.
void MainDialog::onPasteConfiguration()
{
    if (!canEnterCells())
        return;
    const PastedConfiguration pasted = readPastedConfiguration(QGuiApplication::clipboard()->text());
    if (!pasted.cells) {
        platform::messageBox(this, pasted.error, QCoreApplication::translate("MainDialog", "Konfiguration einfügen"),
                             platform::MessageIcon::warning);
        return;
    }
    if (!session.entry().isEmpty()) {
        platform::MessageBoxRequest request;
        request.owner = this;
        request.text = QCoreApplication::translate("MainDialog", "Den eingegebenen Ball ersetzen?");
        request.caption = QCoreApplication::translate("MainDialog", "Konfiguration einfügen");
        request.icon = platform::MessageIcon::question;
        request.buttons = platform::MessageButtons::yesNo;
        if (platform::messageBox(request) != platform::IDYES)
            return;
    }
    showChangedEntry(session.replaceCells(*pasted.cells));
}

void MainDialog::onCopyConfiguration()
{
    QGuiApplication::clipboard()->setText(copiedConfiguration(session.entry().cells()));
}

void MainDialog::onCopySolution()
{
    if (session.guide().hasSolution())
        QGuiApplication::clipboard()->setText(QString::fromStdString(session.guide().solutionText()));
}
