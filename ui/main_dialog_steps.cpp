// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a solution beside the picture, as text and on paper.
#include "ui/main_dialog.h"

#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/resources.h"
#include "ui/step_list.h"
#include "ui/step_sheet.h"
#include "ui/words/step_words.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Beside the template's area, which keeps its size and its controls where they are.
constexpr int listGap = 7;
constexpr int listWidth = 150;

// The list as read from the start of the playback, the view turned by nobody: the same
// lines as the command-line solver writes for the same ball and starting view.
PlaybackGuide fromTheStart(const PlaybackGuide& guide)
{
    return PlaybackGuide(guide.playback(), guide.startView());
}

} // namespace

void MainDialog::placeStepList()
{
    if (!steps)
        return;
    const platform::DialogTemplate& base = ::dialogTemplate(mainDialogId);
    const bool shown = stepListWanted && session.inPlayback();
    const int baseWidth = platform::dialogUnitsToPixelsX(base.width);
    const int height = platform::dialogUnitsToPixelsY(base.height);
    if (shown) {
        steps->setGeometry(platform::dialogUnitsToPixels(base.width, listGap, listWidth, base.height - 2 * listGap));
        steps->showGuide(session.guide());
        setFixedSize(platform::dialogUnitsToPixelsX(base.width + listWidth + listGap), height);
    } else {
        setFixedSize(baseWidth, height);
    }
    steps->setVisible(shown);
}

void MainDialog::onToggleStepList()
{
    stepListWanted = !stepListWanted;
    keepStepListWanted(stepListWanted);
    placeStepList();
}

void MainDialog::onCopySteps()
{
    if (session.guide().hasSolution())
        QGuiApplication::clipboard()->setText(stepListText(fromTheStart(session.guide()).steps()));
}

void MainDialog::onPrintSteps()
{
    if (!session.guide().hasSolution())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QCoreApplication::translate("MainDialog", "Globulon: Schrittblatt"));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QCoreApplication::translate("MainDialog", "Schrittblatt drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!paintStepSheet(printer, fromTheStart(session.guide())))
        platform::messageBox(
            this, QCoreApplication::translate("MainDialog", "Das Schrittblatt konnte nicht gedruckt werden."),
            QCoreApplication::translate("MainDialog", "Schrittblatt drucken"), platform::MessageIcon::warning);
}

void MainDialog::onSaveStepsPdf()
{
    if (!session.guide().hasSolution())
        return;
    const QString caption = QCoreApplication::translate("MainDialog", "Schrittblatt als PDF speichern");
    // Qt's own file dialog: the same on every desktop, and answerable in tests. It asks
    // before it replaces a file.
    QFileDialog dialog(this, caption);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("MainDialog", "PDF-Dateien (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QCoreApplication::translate("MainDialog", "Schrittblatt.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!writeStepSheetPdf(path, fromTheStart(session.guide()), localPaper()))
        platform::messageBox(this,
                             QCoreApplication::translate("MainDialog", "Die Datei %1 kann nicht geschrieben werden.")
                                 .arg(QDir::toNativeSeparators(path)),
                             caption, platform::MessageIcon::warning);
}
