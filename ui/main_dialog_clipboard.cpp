// SPDX-License-Identifier: GPL-3.0-or-later
// The entered ball and its solution through the clipboard, in the command-line solver's form.
#include "ui/main_dialog.h"

#include "platform/message_box.h"
#include "ui/configuration_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

// Replaces the cells with the clipboard's configuration; text that is none gets a message
// and changes nothing. The cursor and the view stay where they are.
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
    view.cells = *pasted.cells;
    showEnteredCells();
}

void MainDialog::onCopyConfiguration() { QGuiApplication::clipboard()->setText(copiedConfiguration(enteredCells())); }

void MainDialog::onCopySolution()
{
    if (guide.hasSolution())
        QGuiApplication::clipboard()->setText(QString::fromStdString(guide.solutionText()));
}

const BallCells& MainDialog::enteredCells() const
{
    return guide.hasSolution() ? guide.playback().stepStates.front().cells : view.cells;
}
