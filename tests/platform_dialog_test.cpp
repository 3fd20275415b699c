// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog layer: templates, units, routing, the trackbar's keys, system menu, message box.
#include "message_box_recorder.h"
#include "platform/control_builder.h"
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/message_box.h"
#include "platform/trackbar.h"
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace platform;

// One control for each thing the tests ask about: a default and a plain button, a slider, a hidden
// text and a disabled button. The order counts, since it is also the tab order, and the tests find
// the controls by these ids.
const DialogTemplate sampleTemplate{
    "Probe",
    200,
    100,
    8,
    true,
    {
        {okButtonId, ControlKind::defaultPushButton, "OK", 140, 80, 50, 14, tabStop, {}},
        {10, ControlKind::pushButton, "Zweiter", 10, 80, 50, 14, tabStop, {}},
        {11, ControlKind::trackbar, "", 10, 10, 120, 19, tabStop, {}},
        {12, ControlKind::staticText, "verborgen", 10, 40, 60, 12, hidden | centred, {}},
        {13, ControlKind::pushButton, "aus", 80, 40, 40, 14, tabStop | disabled, {}},
    },
};

// A slider action, or its thumb's release (released), with the slider's position then.
struct SliderEvent {
    // The position is the slider's sliderPosition(), which during an action can be ahead of
    // value().
    int action;
    int position;
    friend bool operator==(const SliderEvent&, const SliderEvent&) = default;
};
// Below all of Qt's slider actions, which start at 0, so a release cannot be taken for one of
// them.
constexpr int released = -1;

// Records what reaches the handlers: clicks, the slider's actions, the dialog's result.
class SampleDialog : public Dialog {
public:
    SampleDialog() : Dialog(sampleTemplate) {}

    // Holds ids of clicked controls as well as results passed to done, in the order they came.
    std::vector<int> commands;
    std::vector<SliderEvent> scrolls;

protected:
    void initDialog() override
    {
        // The OK button is not connected here: its click shows up as the result that done
        // receives.
        connect(findControl<QAbstractButton>(*this, 10), &QAbstractButton::clicked, this,
                [this] { commands.push_back(10); });
        Trackbar* slider = findControl<Trackbar>(*this, 11);
        connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider](int action) {
            // Qt emits actionTriggered after it has moved sliderPosition but before value follows.
            // Reading value() here would give the old position.
            scrolls.push_back({action, slider->sliderPosition()});
        });
        connect(slider, &QAbstractSlider::sliderReleased, this, [this, slider] {
            scrolls.push_back({released, slider->sliderPosition()});
        });
    }
    void done(int result) override
    {
        // Recorded first, then passed on: the base class hides the dialog and sets result(), which
        // the tests read afterwards.
        commands.push_back(result);
        Dialog::done(result);
    }
};

class DialogLayerTest : public ::testing::Test {
protected:
    // Binds to the dialog that owned holds. This works because owned is declared before dialog and
    // is therefore built first; swapping the two members would bind to an object not yet there.
    DialogLayerTest() : dialog((testApplication(), *owned)) {}

    void SetUp() override
    {
        dialog.show();
        // Delivers the pending show and focus events, so that the tests find the dialog as a user
        // would.
        QApplication::processEvents();
    }

    // The comma expression calls testApplication() before the dialog is made: Qt allows no widget
    // without an application object.
    std::unique_ptr<SampleDialog> owned = (testApplication(), std::make_unique<SampleDialog>());
    SampleDialog& dialog;
};

TEST(DialogUnitsTest, ShellFontBaseUnits)
{
    // The ratios are 6 pixels to 4 units across and 13 to 8 down, rounded to the nearest pixel:
    // 389 * 6 / 4 = 583.5 gives 584, 194 * 13 / 8 = 315.25 gives 315.
    EXPECT_EQ(dialogUnitsToPixelsX(4), 6);
    EXPECT_EQ(dialogUnitsToPixelsY(8), 13);
    EXPECT_EQ(dialogUnitsToPixelsX(389), 584); // the main dialog's client area
    EXPECT_EQ(dialogUnitsToPixelsY(194), 315);
    EXPECT_EQ(dialogUnitsToPixels(308, 85, 70, 15), QRect(462, 138, 105, 24));
}

TEST_F(DialogLayerTest, ControlsFollowTheTemplate)
{
    EXPECT_EQ(dialog.windowTitle(), QString("Probe"));
    // From 200 by 100 units: 200 * 6 / 4 = 300 and 100 * 13 / 8 = 162.5, rounded to 163.
    EXPECT_EQ(dialog.size(), QSize(300, 163));
    ASSERT_NE(findControl(dialog, okButtonId), nullptr);
    EXPECT_EQ(findControl(dialog, okButtonId)->geometry(), dialogUnitsToPixels(140, 80, 50, 14));
    EXPECT_TRUE(static_cast<QPushButton*>(findControl(dialog, okButtonId))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton*>(findControl(dialog, 10))->isDefault());
    EXPECT_NE(findControl<Trackbar>(dialog, 11), nullptr);
    // The id exists but belongs to a button: a lookup with the wrong type gives null, as does the
    // unknown id 99 below.
    EXPECT_EQ(findControl<Trackbar>(dialog, 10), nullptr);
    EXPECT_TRUE(findControl(dialog, 12)->isHidden());
    EXPECT_FALSE(findControl(dialog, 13)->isEnabled());
    EXPECT_EQ(findControl(dialog, 99), nullptr);
    // The first control of the template has the focus when the dialog opens.
    EXPECT_EQ(QApplication::focusWidget(), findControl(dialog, okButtonId));

    // Tab order is template order; the disabled button is skipped.
    std::vector<QWidget*> order;
    QWidget* widget = findControl(dialog, okButtonId);
    // Takes three widgets in a row from the focus chain, so a further widget between these
    // controls would also fail the comparison.
    for (int i = 0; i < 3; ++i) {
        order.push_back(widget);
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(
        order,
        (std::vector<QWidget*>{findControl(dialog, okButtonId), findControl(dialog, 10), findControl(dialog, 11)}));
}

TEST_F(DialogLayerTest, SettingTheTrackbarIsNoAction)
{
    Trackbar* slider = findControl<Trackbar>(dialog, 11);
    slider->setRange(0, 8);
    // A value set by the program emits no actionTriggered. Handlers can therefore set the slider
    // without being called again, and the tests below can set a start value.
    slider->setValue(4);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_TRUE(dialog.scrolls.empty());
}

TEST_F(DialogLayerTest, ClicksBecomeCommandsByControlId)
{
    QTest::mouseClick(findControl(dialog, 10), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, std::vector<int>{10});
    // A button other than the default one reports its click and leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
}

// act ends the dialog; result is expected both from result() and as the last entry in commands.
struct EndCase {
    const char* name;
    std::function<void(SampleDialog&)> act;
    int result;
};

TEST(DialogEndTest, EnterEscapeAndTheCloseBoxEndTheDialog)
{
    testApplication();
    // Escape goes to the control that has the focus, so it must find its way from there to the
    // dialog. The window menu's close is the dialog's first action.
    const EndCase cases[] = {
        {"Enter presses the default button", [](SampleDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
         QDialog::Accepted},
        {"Escape rejects", [](SampleDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
         QDialog::Rejected},
        {"close box rejects", [](SampleDialog& d) { d.close(); }, QDialog::Rejected},
        {"window menu's close", [](SampleDialog& d) { d.actions().front()->trigger(); }, QDialog::Rejected},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, as the one before has ended and its commands are filled.
        SampleDialog dialog;
        dialog.show();
        QApplication::processEvents();
        c.act(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
        // Guards back(), which needs at least one entry.
        ASSERT_FALSE(dialog.commands.empty());
        EXPECT_EQ(dialog.commands.back(), c.result);
    }
}

TEST(DialogEndTest, ExecBuildsTheDialogAndReturnsTheResult)
{
    testApplication();
    SampleDialog dialog;
    // Set up before exec, which returns only when the dialog has ended: the lambda has to run from
    // inside exec's own event loop.
    ModalAnswer answer(nullptr, [](QWidget* modal) {
        EXPECT_NE(findControl(*modal, okButtonId), nullptr);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // The dialog was not shown before, so the OK button found in the lambda shows that exec builds
    // the controls too.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(answer.answered(), 1);
}

// The slider is put at start, then gets the key; expected is the one action with the position
// after it.
struct KeyCase {
    const char* name;
    Qt::Key key;
    int start;
    SliderEvent expected;
};

TEST_F(DialogLayerTest, TrackbarKeysTriggerOneActionEach)
{
    using Slider = QAbstractSlider;
    Trackbar* slider = findControl<Trackbar>(dialog, 11);
    slider->setRange(0, 8);
    // Page Up and Page Down move by 1 as the arrows do but report their own actions. At the lower
    // end the key still reports its action, with the position unchanged.
    const KeyCase cases[] = {
        {"Right raises", Qt::Key_Right, 4, {Slider::SliderSingleStepAdd, 5}},
        {"Left lowers", Qt::Key_Left, 4, {Slider::SliderSingleStepSub, 3}},
        {"Down raises", Qt::Key_Down, 4, {Slider::SliderSingleStepAdd, 5}},
        {"Up lowers", Qt::Key_Up, 4, {Slider::SliderSingleStepSub, 3}},
        {"Page Down moves one position", Qt::Key_PageDown, 4, {Slider::SliderPageStepAdd, 5}},
        {"Page Up moves one position", Qt::Key_PageUp, 4, {Slider::SliderPageStepSub, 3}},
        {"Home is the start", Qt::Key_Home, 4, {Slider::SliderToMinimum, 0}},
        {"End is the end", Qt::Key_End, 4, {Slider::SliderToMaximum, 8}},
        {"Left at 0 stays at 0", Qt::Key_Left, 0, {Slider::SliderSingleStepSub, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        slider->setValue(c.start);
        // Cleared for each case, so the comparison with a list of one also fails when a key
        // triggers two actions.
        dialog.scrolls.clear();
        QTest::keyClick(slider, c.key);
        EXPECT_EQ(dialog.scrolls, std::vector<SliderEvent>{c.expected});
        EXPECT_EQ(slider->value(), c.expected.position);
    }
}

TEST_F(DialogLayerTest, TrackbarMouseDragAndPageClicks)
{
    Trackbar* slider = findControl<Trackbar>(dialog, 11);
    slider->setRange(0, 8);
    slider->setValue(4);
    dialog.scrolls.clear();

    // A click in the channel right of the thumb pages up by one position.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
    EXPECT_EQ(dialog.scrolls, (std::vector<SliderEvent>{{QAbstractSlider::SliderPageStepAdd, 5}}));
    EXPECT_EQ(slider->value(), 5);

    // Dragging the thumb to the right end moves it there, then reports its release there.
    dialog.scrolls.clear();
    // Describes the slider to the style, which then tells where it draws the thumb. Range and
    // position must be those of the slider, or the press would miss the thumb and page instead.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QPoint thumb =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    // The last pixel column is as far as the drag can go, so the position ends at the maximum, 8.
    QTest::mouseMove(slider, QPoint(slider->width() - 1, thumb.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() - 1, thumb.y()));
    // The entry before the last is read below, so there must be two. How many moves a drag reports
    // on its way is left open.
    ASSERT_GE(dialog.scrolls.size(), 2u);
    // The first entry is a move already: pressing the thumb counts as no page step.
    EXPECT_EQ(dialog.scrolls[0].action, QAbstractSlider::SliderMove);
    EXPECT_EQ(dialog.scrolls[dialog.scrolls.size() - 2], (SliderEvent{QAbstractSlider::SliderMove, 8}));
    // The release comes after the last move and finds the slider at its final position.
    EXPECT_EQ(dialog.scrolls.back(), (SliderEvent{released, 8}));
    EXPECT_EQ(slider->value(), 8);
}

TEST_F(DialogLayerTest, WindowMenuTriggersItsActions)
{
    const auto items = dialog.actions();
    // A new dialog has its close item and nothing else, so the separator added next gets index 1.
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0]->text().startsWith("Schließen"));
    dialog.addWindowMenuSeparator();
    int chosen = 0;
    dialog.addAction("&Eintrag", [&] { ++chosen; });
    EXPECT_TRUE(dialog.actions()[1]->isSeparator());

    // Shift+F10 opens it; choosing the last item triggers it.
    ModalAnswer answer(&dialog, [](QWidget* popup) {
        QTest::keyClick(popup, Qt::Key_Up);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // Sent from the event loop, since the menu may hold up the call that opens it. The wait below
    // runs that loop for up to 2 seconds.
    QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_F10, Qt::ShiftModifier); });
    QTRY_COMPARE_WITH_TIMEOUT(chosen, 1, 2000);
    EXPECT_TRUE(dialog.isVisible());
}

// The dialog sets its items' state just before the menu opens; a disabled item cannot be chosen.
TEST_F(DialogLayerTest, WindowMenuItemsCanBeDisabledWhenTheMenuOpens)
{
    int chosen = 0;
    QAction* first = dialog.addAction("&Erster", [&] { ++chosen; });
    QAction* second = dialog.addAction("&Zweiter", [&] { ++chosen; });
    // Switches off the second item at the moment the menu is about to open; the state read from
    // the popup must show it already.
    QObject::connect(&dialog, &Dialog::aboutToShowWindowMenu, [&] { second->setEnabled(false); });
    std::vector<std::pair<QString, bool>> shown;
    ModalAnswer answer(&dialog, [&](QWidget* popup) {
        // Read while the menu is open. Separators are left out, so the list holds just the close
        // item and the two added ones.
        for (QAction* action : popup->actions())
            if (!action->isSeparator())
                shown.emplace_back(action->text(), action->isEnabled());
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_F10, Qt::ShiftModifier); });
    QTRY_COMPARE_WITH_TIMEOUT(answer.answered(), 1, 2000);
    // The tab in the close item's text sets the shortcut apart from the name; the texts are
    // compared with it.
    const std::vector<std::pair<QString, bool>> expected{
        {QString("Schließen\tAlt+F4"), true}, {first->text(), true}, {second->text(), false}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(chosen, 0);
}

TEST(MessageBoxTest, PresenterCanBeReplacedAndIsRestored)
{
    testApplication();
    std::vector<MessageBoxRequest> seen;
    {
        // The inner block ends the recorder's life, and with it the replacement of the presenter.
        const MessageBoxRecorder recorder;
        EXPECT_EQ(messageBox(nullptr, "Text", "Titel", MessageIcon::warning), IDOK);
        // Copied here because shown() returns a reference into the recorder, which is gone after
        // the block.
        seen = recorder.shown();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, QString("Text"));
    EXPECT_EQ(seen[0].caption, QString("Titel"));
    EXPECT_EQ(seen[0].icon, MessageIcon::warning);

    // The real box: modal, warning icon, one OK button.
    ScopedMessageBoxPresenter real(showModalMessageBox);
    // Must be there before messageBox is called, as that call returns only after the box is
    // answered.
    ModalAnswer answer(nullptr, [](QWidget* box) {
        EXPECT_EQ(box->windowTitle(), QString("Titel"));
        EXPECT_EQ(box->findChildren<QPushButton*>().size(), 1);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(messageBox(nullptr, "Text", "Titel", MessageIcon::warning), IDOK);
    EXPECT_EQ(answer.answered(), 1);
}

// Mnemonics are shortcuts: they work in the active window only.
void altKey(QWidget* window, Qt::Key key)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, key, Qt::AltModifier);
}

// A question with "Ja" and "Nein": Return and Escape answer "Nein", Alt+J "Ja".
TEST(MessageBoxTest, YesNoBoxKeepsWhatIsThereUnlessJaIsChosen)
{
    testApplication();
    ScopedMessageBoxPresenter real(showModalMessageBox);
    // Each way to answer, with the code messageBox must return. Apart from Alt+J they all mean
    // "Nein".
    const struct {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        int result;
    } cases[] = {
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, IDNO},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, IDNO},
        {"Alt+J", [](QMessageBox* box) { altKey(box, Qt::Key_J); }, IDYES},
        {"Alt+N", [](QMessageBox* box) { altKey(box, Qt::Key_N); }, IDNO},
        {"the close box", [](QMessageBox* box) { box->close(); }, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalAnswer answer(nullptr, [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QString("Titel"));
            EXPECT_EQ(box->text(), QString("Frage?"));
            EXPECT_EQ(box->informativeText(), QString("Mehr"));
            QStringList texts;
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            // The order of the buttons depends on the platform's style, so the texts are sorted
            // before they are compared.
            texts.sort();
            EXPECT_EQ(texts, (QStringList{"&Ja", "&Nein"}));
            ASSERT_NE(box->defaultButton(), nullptr);
            // This is why Return answers IDNO: the key presses the default button.
            EXPECT_EQ(box->defaultButton()->text(), QString("&Nein"));
            // Comes last, because it closes the box whose texts and buttons are checked above.
            c.answer(box);
        });
        const int result = messageBox(
            {nullptr, "Frage?", "Titel", MessageIcon::question, MessageButtons::yesNo, "Mehr"});
        // Shows that a box was really opened and answered, and that the result did not come from
        // elsewhere.
        EXPECT_EQ(answer.answered(), 1);
        EXPECT_EQ(result, c.result);
    }
}

TEST(MessageBoxTest, ABoxNoTestAnswersFailsTheTestAtOnce)
{
    testApplication();
    // No recorder and no real box is set up here, so the presenter in force during tests gets the
    // request and reports a failure instead of waiting for a user. The macro catches that failure
    // and passes if its message contains the text given.
    EXPECT_NONFATAL_FAILURE(messageBox(nullptr, "Text", "Titel", MessageIcon::warning), "unexpected message box");
}

} // namespace
