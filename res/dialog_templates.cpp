// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates as data: every control in template order, which is the tab
// order; positions and sizes in dialog units.
#include "res/resource_ids.h"
#include "res/resources.h"

#include <QtGlobal>

using namespace platform;

namespace {

// Holds the layouts of two dialogs as constant tables and hands them out by id. The entries are
// positional, so a value's place decides its meaning, and moving a control's entry also moves it
// in the tab order. QT_TRANSLATE_NOOP marks a text for translation but leaves it untranslated
// here; its context matches the name at the end of the table. Several controls overlap on purpose
// and rely on the hidden flag: at 104 from the top, the short solve button starts visible while
// the busy label and the reset button start hidden.
const DialogTemplate mainDialog{
    "Globulon",
    389,
    194,
    8,
    true,
    {
        {quitButtonId,
         ControlKind::defaultPushButton,
         QT_TRANSLATE_NOOP("MainDialog", "Beenden"),
         328,
         164,
         50,
         16,
         tabStop,
         {}},
        {viewSliderId, ControlKind::trackbar, "", 7, 168, 280, 19, tabStop, {}},
        {redButtonId, ControlKind::ownerDrawnButton, "Button1", 307, 20, 13, 12, staticEdge | tabStop, {}},
        {orangeButtonId, ControlKind::ownerDrawnButton, "Button1", 325, 20, 13, 12, staticEdge | tabStop, {}},
        {yellowButtonId, ControlKind::ownerDrawnButton, "Button1", 343, 20, 13, 12, staticEdge | tabStop, {}},
        {purpleButtonId, ControlKind::ownerDrawnButton, "Button1", 365, 20, 13, 12, staticEdge | tabStop, {}},
        {lightGreenButtonId, ControlKind::ownerDrawnButton, "Button1", 307, 36, 13, 12, staticEdge | tabStop, {}},
        {darkGreenButtonId, ControlKind::ownerDrawnButton, "Button1", 325, 36, 13, 12, staticEdge | tabStop, {}},
        {lightBlueButtonId, ControlKind::ownerDrawnButton, "Button1", 343, 36, 13, 12, staticEdge | tabStop, {}},
        {darkBlueButtonId, ControlKind::ownerDrawnButton, "Button1", 365, 36, 13, 12, staticEdge | tabStop, {}},
        {stepBackButtonId, ControlKind::pushButton, "Button2", 308, 58, 28, 19, tabStop | bitmapImage, {}},
        {stepForwardButtonId, ControlKind::pushButton, "Button2", 350, 58, 28, 19, tabStop | bitmapImage, {}},
        {solveButtonId,
         ControlKind::pushButton,
         QT_TRANSLATE_NOOP("MainDialog", "&Lösung berechnen!"),
         308,
         85,
         70,
         15,
         tabStop,
         {}},
        {shortSolveButtonId,
         ControlKind::pushButton,
         QT_TRANSLATE_NOOP("MainDialog", "&Kurze Lösung"),
         308,
         104,
         70,
         15,
         tabStop,
         {}},
        {busyLabelId,
         ControlKind::staticText,
         QT_TRANSLATE_NOOP("MainDialog", "Berechnung läuft..."),
         307,
         104,
         71,
         13,
         centred | multiLine | hidden | staticEdge,
         {}},
        {testBallButtonId,
         ControlKind::pushButton,
         QT_TRANSLATE_NOOP("MainDialog", "Testball erzeugen (nur SET!)"),
         321,
         125,
         41,
         31,
         multiLine | hidden | tabStop,
         {}},
        {resetButtonId,
         ControlKind::pushButton,
         QT_TRANSLATE_NOOP("MainDialog", "Reset"),
         308,
         104,
         70,
         15,
         hidden | tabStop,
         {}},
        {stopSearchButtonId,
         ControlKind::pushButton,
         QT_TRANSLATE_NOOP("MainDialog", "Anhalten"),
         308,
         123,
         70,
         15,
         hidden | tabStop,
         {}},
        {stepLineId, ControlKind::staticText, "", 307, 122, 71, 40, hidden | multiLine, {}},
    },
    "MainDialog",
};

// The version text keeps its %1 placeholder, which has to be filled in before display. The picture
// and the etched line share noControlId, so they cannot be told apart by id. The picture is given
// by resource path, not by bitmap id.
const DialogTemplate aboutDialog{
    QT_TRANSLATE_NOOP("AboutDialog", "Info über Globulon"),
    330,
    109,
    8,
    true,
    {
        {okButtonId,
         ControlKind::defaultPushButton,
         QT_TRANSLATE_NOOP("AboutDialog", "OK"),
         273,
         86,
         50,
         16,
         tabStop,
         {}},
        {noControlId, ControlKind::picture, "", 7, 7, 147, 93, 0, ":/globulon/about_picture.png"},
        {aboutVersionId,
         ControlKind::staticText,
         QT_TRANSLATE_NOOP("AboutDialog", "Globulon Version %1"),
         163,
         7,
         153,
         12,
         centred,
         {}},
        {noControlId, ControlKind::etchedLine, "", 171, 23, 134, 1, 0, {}},
        {aboutLicenceId,
         ControlKind::staticText,
         QT_TRANSLATE_NOOP("AboutDialog",
                           "Freie Software unter der GNU General Public License, Version 3 oder später "
                           "(GPL-3.0-or-later). Ohne jede Gewährleistung."),
         163,
         30,
         153,
         50,
         multiLine,
         {}},
    },
    "AboutDialog",
};

// Returned for unknown ids, so that dialogTemplate always has an object to refer to.
const DialogTemplate emptyDialog{};

} // namespace

// Returns a reference to a constant that lives as long as the program, so callers need not copy
// it. An id without a table yields the empty template instead of an error, which a caller has to
// recognise by its contents.
const DialogTemplate& dialogTemplate(int id)
{
    // Repeated calls cost little, because the registration runs once.
    initArtwork(); // the about box's picture control loads by path
    switch (id) {
    case mainDialogId: return mainDialog;
    case aboutDialogId: return aboutDialog;
    default: return emptyDialog;
    }
}
