// SPDX-License-Identifier: GPL-3.0-or-later
// The main dialog as it comes up: template, focus, ending, system menu, about box, colours.
#include "platform/color_button.h"
#include "platform/dialog_units.h"
#include "platform/static_label.h"
#include "res/resources.h"
#include "ui_dialog_driver.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What the user reads on the controls and which of them are hidden at start.
const std::map<int, QString> shownTexts{
    {quitButtonId, "Beenden"},
    {solveButtonId, "&Lösung berechnen!"}, // "&": the mnemonic, Alt+L
    {busyLabelId, "Berechnung läuft..."},
    {testBallButtonId, "Testball erzeugen (nur SET!)"},
    {resetButtonId, "Reset"},
    {shortSolveButtonId, "&Kurze Lösung"},
    {stopSearchButtonId, "Anhalten"},
    {stepLineId, ""},
};
// Compared with isHidden(), which is true for a control hidden by an explicit call, not for one
// whose window is merely out of view. A control that starts hidden must be listed here, or
// ControlsAtStart expects it to be shown.
const std::set<int> hiddenAtStart{busyLabelId, testBallButtonId, resetButtonId, stopSearchButtonId, stepLineId};

// The template is the source of the expected places and kinds, so moving a control there needs no
// change in these tests. Adding or removing one does: the id set at the end of ControlsAtStart is
// written out by hand.
const std::vector<platform::ControlTemplate>& mainControls()
{
    return dialogTemplate(mainDialogId).controls;
}

// Walks the template and compares each entry with the widget found under its id, then checks what
// the template does not carry: the slider's range, the icons and the window icon.
TEST(MainDialogTest, ControlsAtStart)
{
    DialogDriver driver;
    MainDialog& dialog = driver.dialog;
    EXPECT_EQ(dialog.windowTitle(), QString("Globulon"));
    EXPECT_EQ(dialog.size(), QSize(584, 315));

    std::set<int> ids;
    for (const platform::ControlTemplate& c : mainControls()) {
        SCOPED_TRACE(c.id);
        ids.insert(c.id);
        QWidget* widget = platform::findControl(dialog, c.id);
        // Stops the test here, because the lines below dereference the widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), platform::dialogUnitsToPixels(c.x, c.y, c.width, c.height));
        EXPECT_EQ(widget->isHidden(), hiddenAtStart.count(c.id) == 1);
        EXPECT_TRUE(widget->isEnabled());
        // A control without an entry in shownTexts is expected to be empty. This counts only for
        // push buttons and static texts; the other kinds never look at it.
        const QString text = shownTexts.count(c.id) ? shownTexts.at(c.id) : QString();
        switch (c.kind) {
        case platform::ControlKind::pushButton:
        case platform::ControlKind::defaultPushButton: {
            auto* button = qobject_cast<QPushButton*>(widget);
            ASSERT_NE(button, nullptr);
            // A caption may be broken over several lines to fit, so a line break counts as a
            // space. The "&" stays in, so the mnemonic is compared as well.
            EXPECT_EQ(button->text().replace('\n', ' '), text);
            EXPECT_EQ(button->isDefault(), c.id == quitButtonId);
            // Every text fits its button.
            const QFontMetrics metrics(button->font());
            // The lines are measured one by one and without "&", which marks the mnemonic and
            // takes no width of its own. The 4 pixels keep the text off the button's edges.
            for (const QString& line : QString(button->text()).remove('&').split('\n'))
                EXPECT_LE(metrics.horizontalAdvance(line), button->width() - 4) << line.toStdString();
            // A text of n lines is n - 1 line spacings plus one font height tall: with a single
            // line break that is 1 * lineSpacing + height.
            EXPECT_LE(button->text().count('\n') * metrics.lineSpacing() + metrics.height(), button->height());
            break;
        }
        case platform::ControlKind::ownerDrawnButton:
            EXPECT_NE(qobject_cast<platform::ColorButton*>(widget), nullptr);
            break;
        case platform::ControlKind::trackbar: EXPECT_NE(qobject_cast<platform::Trackbar*>(widget), nullptr); break;
        case platform::ControlKind::staticText: {
            auto* label = qobject_cast<platform::StaticLabel*>(widget);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), text);
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width() - 2);
            break;
        }
        default: ADD_FAILURE() << "a kind of control the main dialog does not have"; break;
        }
    }
    // An exact comparison, so a control added to the template fails here until its id is listed. A
    // set swallows duplicates: an id used twice in the template would not show.
    EXPECT_EQ(ids,
              (std::set<int>{quitButtonId, viewSliderId, solveButtonId, redButtonId, orangeButtonId, yellowButtonId,
                             purpleButtonId, lightGreenButtonId, darkGreenButtonId, lightBlueButtonId, darkBlueButtonId,
                             resetButtonId, stepBackButtonId, stepForwardButtonId, busyLabelId, testBallButtonId,
                             shortSolveButtonId, stopSearchButtonId, stepLineId}));

    // The start position is the middle of the range 0 to 8 checked next.
    EXPECT_EQ(driver.sliderValue(), 4);
    EXPECT_EQ(platform::findControl<platform::Trackbar>(dialog, viewSliderId)->minimum(), 0);
    EXPECT_EQ(platform::findControl<platform::Trackbar>(dialog, viewSliderId)->maximum(), 8);
    // These two carry an icon instead of a text, which is why their entries are missing from
    // shownTexts.
    for (int id : {stepBackButtonId, stepForwardButtonId}) {
        auto* button = static_cast<QPushButton*>(platform::findControl(dialog, id));
        EXPECT_FALSE(button->icon().isNull()) << id;
        EXPECT_TRUE(button->text().isEmpty()) << id;
    }
    EXPECT_FALSE(dialog.windowIcon().isNull());
}

// The focus starts on the first colour button, so that Space or Enter right after the start
// does not end the program.
TEST(MainDialogTest, TabOrderIsTemplateOrderAndFocusStartsOnTheFirstColour)
{
    DialogDriver driver;
    // The controls that can take the focus at the start, by their accessible names, round
    // once to the first again.
    const auto nameOf = [&](QWidget* widget) {
        // Names instead of pointers make a failure readable. With no focus widget the entry is
        // "(none)", which then shows up as a difference instead of a crash.
        return widget ? widget->accessibleName().toStdString() : std::string("(none)");
    };
    std::vector<std::string> expected;
    // The expected order, with the first colour button again at the end: 15 entries, reached with
    // 14 presses of Tab. The buttons hidden at the start take no focus and are left out.
    for (int id : {redButtonId, orangeButtonId, yellowButtonId, purpleButtonId, lightGreenButtonId, darkGreenButtonId,
                   lightBlueButtonId, darkBlueButtonId, stepBackButtonId, stepForwardButtonId, solveButtonId,
                   shortSolveButtonId, quitButtonId, viewSliderId, redButtonId})
        expected.push_back(nameOf(platform::findControl(driver.dialog, id)));
    // Taken before the first Tab, so the first entry checks where the focus starts.
    std::vector<std::string> order{nameOf(QApplication::focusWidget())};
    for (size_t i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        order.push_back(nameOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(order, expected);
}

TEST(MainDialogTest, PictureStandsAtEightEight)
{
    DialogDriver driver;
    // QImage's comparison also looks at the pixel format, so the grabbed image is converted before
    // a part of it is compared with the picture.
    const QImage client = driver.dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = driver.dialog.picture();
    ASSERT_EQ(picture.size(), QSize(426, 258));
    EXPECT_EQ(client.copy(8, 8, 426, 258), picture);
}

// One way to end the dialog and the QDialog result code it must leave behind.
struct EndCase {
    const char* name;
    std::function<void(DialogDriver&)> act;
    int result;
};

TEST(MainDialogTest, EnterEscapeAndCloseBoxEndTheDialog)
{
    const EndCase cases[] = {
        {"Enter, through the default button",
         [](DialogDriver&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](DialogDriver&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         QDialog::Rejected},
        {"close box", [](DialogDriver& d) { d.dialog.close(); }, QDialog::Rejected},
        {"Beenden clicked", [](DialogDriver& d) { d.click(quitButtonId); }, QDialog::Accepted},
    };
    // Each case ends its dialog, so each gets a driver of its own.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogDriver driver;
        c.act(driver);
        EXPECT_FALSE(driver.dialog.isVisible());
        EXPECT_EQ(driver.dialog.result(), c.result);
    }
}

TEST(MainDialogTest, WindowMenuEndsWithTheAboutItem)
{
    DialogDriver driver;
    const auto items = driver.dialog.actions();
    // An assertion that stops the test, because the next line indexes the last entry but one.
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items.back(), driver.dialog.menuCommands().about);
    EXPECT_EQ(items.back()->text(), QString("&Info über Globulon..."));
}

// Chosen in the menu, the about item opens the about box; the main dialog stays.
TEST(MainDialogTest, TheAboutItemOpensTheAboutBox)
{
    DialogDriver driver;
    QString title;
    int aboutBoxes = 0;
    // The two answers are nested: the one for the about box has to be waiting before Return is
    // sent to the menu, since the box is opened and closed while that key is being handled. Only
    // then is its count read.
    ModalAnswer menu(&driver.dialog, [&](QWidget* popup) {
        ModalAnswer about(popup, [&](QWidget* box) {
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return); // the default button "OK"
        });
        QTest::keyClick(popup, Qt::Key_Up); // round to the last item
        QTest::keyClick(popup, Qt::Key_Return);
        aboutBoxes = about.answered();
    });
    // The key goes out from the event loop, once the wait below has started to run it. The wait
    // ends when the menu has been answered, or fails after two seconds.
    QTimer::singleShot(0, [&] { QTest::keyClick(&driver.dialog, Qt::Key_F10, Qt::ShiftModifier); });
    QTRY_COMPARE_WITH_TIMEOUT(menu.answered(), 1, 2000);
    EXPECT_EQ(aboutBoxes, 1);
    EXPECT_EQ(title, QString("Info über Globulon"));
    EXPECT_TRUE(driver.dialog.isVisible());
}

TEST(MainDialogTest, AboutBoxShowsNameVersionLicenceAndPicture)
{
    DialogDriver driver;
    // Set inside the handler: if no box came up, none of the checks in it would run, and without
    // this flag the test would still pass.
    bool checked = false;
    ModalAnswer answer(&driver.dialog, [&](QWidget* about) {
        auto* dialog = static_cast<platform::Dialog*>(about);
        EXPECT_EQ(dialog->size(), QSize(platform::dialogUnitsToPixelsX(330), platform::dialogUnitsToPixelsY(109)));
        EXPECT_EQ(static_cast<QPushButton*>(platform::findControl(*dialog, platform::okButtonId))->text().toStdString(),
                  "OK");
        // The labels are compared as a sequence, so the version has to come before the licence.
        std::vector<std::string> texts;
        for (const platform::StaticLabel* label : dialog->findChildren<platform::StaticLabel*>())
            texts.push_back(label->text().toStdString());
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"Globulon Version 1.0.0.1",
                                            "Freie Software unter der GNU General Public License, Version 3 "
                                            "oder später (GPL-3.0-or-later). Ohne jede Gewährleistung."}));
        // Found by its size alone. A label without a pixmap returns a null one of size 0 x 0 and
        // is not counted.
        int pictures = 0;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->pixmap().size() == QSize(220, 151))
                ++pictures;
        EXPECT_EQ(pictures, 1);
        checked = true;
        dialog->close(); // its close box
    });
    driver.dialog.menuCommands().about->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(driver.dialog.isVisible());
}

TEST(MainDialogTest, ColourButtonsShowTheirColoursInButtonOrder)
{
    DialogDriver driver;
    // Indexed by id - firstColorButtonId, so the order here must follow the ids, which have to be
    // consecutive.
    const QRgb expected[] = {0xFF0000, 0xFFB400, 0xFFFF00, 0xA000A0, 0x8CFF00, 0x00B400, 0x64B4FF, 0x0000B4};
    const QImage client = driver.dialog.grab().toImage();
    for (int id = firstColorButtonId; id <= lastColorButtonId; ++id) {
        SCOPED_TRACE(id);
        const QRgb color = expected[id - firstColorButtonId];
        // rgb() carries the alpha value in the top byte, 0xFFFF0000 for red; the mask leaves
        // 0xFF0000 to compare with the table.
        EXPECT_EQ(qobject_cast<platform::ColorButton*>(platform::findControl(driver.dialog, id))->faceColor().rgb()
                      & 0xFFFFFF,
                  color);
        // Up and left of the centre: the key's digit stands in the lower right corner.
        const QRect place = platform::findControl(driver.dialog, id)->geometry();
        const QPoint face(place.x() + place.width() / 3, place.y() + place.height() / 3);
        // The check above reads the colour the button holds; this one reads what is really painted
        // in the dialog.
        EXPECT_EQ(client.pixel(face) & 0xFFFFFF, color);
    }
}

TEST(MainDialogTest, BusyLabelIsWhiteOnRed)
{
    DialogDriver driver;
    QWidget* label = platform::findControl(driver.dialog, busyLabelId);
    const QPalette& colors = label->palette();
    EXPECT_EQ(colors.color(QPalette::Window).rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(colors.color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xFFFFFFu);

    // Shown, it is red with white text.
    label->show();
    const QImage image = label->grab().toImage();
    int white = 0; // text pixels
    int red = 0;
    // Leaves out a margin of two pixels on each side, so a border does not enter the counts.
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            // The red ground has no green or blue, so these two channels tell the text from it:
            // 0xFFC8C8 at the edge of a letter counts as white, while 0xFF3030 counts neither as
            // white nor as red.
            white += qGreen(pixel) > 160 && qBlue(pixel) > 160; // antialiased white text
            red += pixel == 0xFF0000;
        }
    EXPECT_GT(red, image.width() * image.height() / 2);
    EXPECT_GT(white, 20);

    // Other controls keep the dialog's colours.
    const QPalette& quit = platform::findControl(driver.dialog, quitButtonId)->palette();
    EXPECT_NE(quit.color(QPalette::Button).rgb() & 0xFFFFFF, 0xFF0000u);
    // Qt sets this attribute on a widget that was given a palette of its own.
    EXPECT_FALSE(platform::findControl(driver.dialog, quitButtonId)->testAttribute(Qt::WA_SetPalette));
}

} // namespace

namespace {

// Compares one pixel in the middle of the icon and one at the cursor marker's place, counted from
// the picture's corner at (8, 8).
TEST(MainDialogTest, MinimisedItPaintsTheCentredIconAndNoPicture)
{
    DialogDriver driver;
    driver.dialog.showMinimized();
    ASSERT_TRUE(driver.dialog.isMinimized());
    const QImage client = driver.dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon = driver.dialog.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
    // The + 1 rounds an odd remainder up: a width of 101 leaves 69 and puts the icon at 35, a
    // width of 100 leaves 68 and puts it at 34.
    const QPoint corner((client.width() - 32 + 1) / 2, (client.height() - 32 + 1) / 2);
    EXPECT_EQ(client.pixel(corner + QPoint(16, 16)), icon.pixel(16, 16));
    // Where the cursor marker stands in the picture, only the background is left.
    EXPECT_EQ(client.pixel(8 + 140, 8 + 50), driver.dialog.palette().color(QPalette::Window).rgb());
}

} // namespace

namespace {

// The main command is drawn as large as the buttons beside it, and both solve commands have
// a mnemonic.
TEST(MainDialogTest, SolveCommandsInTheirNeighboursFontWithMnemonics)
{
    DialogDriver driver;
    // The quit button's size is the measure for the other three.
    const double quitSize = platform::findControl(driver.dialog, quitButtonId)->font().pointSizeF();
    for (int id : {solveButtonId, shortSolveButtonId, resetButtonId})
        EXPECT_EQ(platform::findControl(driver.dialog, id)->font().pointSizeF(), quitSize) << id;
    // Qt derives the shortcut from the "&" in the button's text, so a changed caption can change
    // the key.
    EXPECT_EQ(platform::findControl<QAbstractButton>(driver.dialog, solveButtonId)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_L));
    EXPECT_EQ(platform::findControl<QAbstractButton>(driver.dialog, shortSolveButtonId)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_K));
}

} // namespace
