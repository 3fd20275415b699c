// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in German, as they stand in the sources, and in English with the
// translation that the program installs for an English-speaking user.
#include "message_box_recorder.h"
#include "platform/message_box.h"
#include "platform/static_label.h"
#include "ui/configuration_clipboard.h"
#include "ui/help_text.h"
#include "ui_dialog_driver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
#include <vector>

namespace {

// The English translation installed for as long as it lives, as UserLanguage does it.
class English {
public:
    English()
    {
        testApplication();
        loaded = translator.load(QStringLiteral(":/globulon/translations/globulon_en.qm"))
            && QCoreApplication::installTranslator(&translator);
    }
    bool loaded = false;

private:
    QTranslator translator;
};

struct WindowTexts {
    const char* title;
    const char* quit;
    const char* solve;
    const char* busy;
    const char* testBall;
    const char* reset;
    const char* aboutItem;
    const char* closeItem;
    const char* aboutTitle;
    const char* aboutOk;
    const char* aboutVersion;
    const char* invalidText;
    const char* invalidCaption;
};

const WindowTexts german{
    "Globulon",
    "Beenden",
    "Lösung berechnen!",
    "Berechnung läuft...",
    "Testball erzeugen (nur SET!)",
    "Reset",
    "&Info über Globulon...",
    "Schließen\tAlt+F4",
    "Info über Globulon",
    "OK",
    "Globulon Version 1.0.0.1",
    "Die von Ihnen festgelegte Konfiguration für den Ball ist nicht gültig!",
    "Nicht möglich",
};

const WindowTexts english{
    "Globulon",
    "Quit",
    "Find solution!",
    "Searching...",
    "Make test ball (SET only!)",
    "Reset",
    "&About Globulon...",
    "Close\tAlt+F4",
    "About Globulon",
    "OK",
    "Globulon version 1.0.0.1",
    "The configuration you have entered for the ball is not valid!",
    "Not possible",
};

QString buttonText(const DialogDriver& driver, int id)
{
    // A text that does not fit is set smaller, never cut or wrapped differently: compare words.
    // "&" marks a mnemonic and is not shown.
    return static_cast<QPushButton*>(platform::findControl(driver.dialog, id))->text().remove('&').simplified();
}

void expectWindowTexts(const WindowTexts& want)
{
    DialogDriver driver;
    EXPECT_EQ(driver.dialog.windowTitle(), QString::fromUtf8(want.title));
    EXPECT_EQ(buttonText(driver, quitButtonId), QString::fromUtf8(want.quit));
    EXPECT_EQ(buttonText(driver, solveButtonId), QString::fromUtf8(want.solve));
    EXPECT_EQ(buttonText(driver, testBallButtonId), QString::fromUtf8(want.testBall));
    EXPECT_EQ(buttonText(driver, resetButtonId), QString::fromUtf8(want.reset));
    EXPECT_EQ(qobject_cast<platform::StaticLabel*>(platform::findControl(driver.dialog, busyLabelId))->text(),
              QString::fromUtf8(want.busy));

    const auto items = driver.dialog.actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.front()->text(), QString::fromUtf8(want.closeItem));
    EXPECT_EQ(items.back()->text(), QString::fromUtf8(want.aboutItem));

    bool aboutSeen = false;
    ModalAnswer answer(&driver.dialog, [&](QWidget* about) {
        auto* dialog = static_cast<platform::Dialog*>(about);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(want.aboutTitle));
        EXPECT_EQ(static_cast<QPushButton*>(platform::findControl(*dialog, platform::okButtonId))->text(),
                  QString::fromUtf8(want.aboutOk));
        // The version from the build's one definition, and the licence the source files name.
        const auto labels = dialog->findChildren<platform::StaticLabel*>();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(labels[0]->text(), QString::fromUtf8(want.aboutVersion));
        EXPECT_TRUE(labels[1]->text().contains(QStringLiteral("GPL-3.0-or-later"))) << labels[1]->text().toStdString();
        aboutSeen = true;
        dialog->close();
    });
    driver.dialog.menuCommands().about->trigger();
    EXPECT_TRUE(aboutSeen);

    const MessageBoxRecorder boxes;
    driver.click(solveButtonId); // nothing entered: not a ball that can be solved
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QString::fromUtf8(want.invalidText));
    EXPECT_EQ(boxes.shown()[0].caption, QString::fromUtf8(want.invalidCaption));
}

TEST(WindowLanguageTest, GermanWithoutATranslation)
{
    testApplication();
    expectWindowTexts(german);
}

TEST(WindowLanguageTest, EnglishWithTheEnglishTranslation)
{
    const English language;
    ASSERT_TRUE(language.loaded) << "the English translation is not built into the program";
    expectWindowTexts(english);
}

// The texts of this round in English: quotation marks as English writes them, the help and
// the hint line, the undo items of the menu.
TEST(WindowLanguageTest, EnglishQuotesHelpAndHint)
{
    const English language;
    ASSERT_TRUE(language.loaded);
    const QString error = readPastedConfiguration("0x1").error;
    EXPECT_TRUE(error.startsWith("Invalid character \"x\" at position 2")) << error.toStdString();
    EXPECT_FALSE(error.contains(QString::fromUtf8("„")));
    EXPECT_TRUE(helpText().startsWith("Entering the ball")) << helpText().toStdString();
    EXPECT_EQ(helpCaption(), QString("Globulon help"));
    DialogDriver driver;
    EXPECT_TRUE(driver.dialog.noticeLine().startsWith("Begin at the top left"))
        << driver.dialog.noticeLine().toStdString();
    EXPECT_EQ(platform::findControl(driver.dialog, redButtonId)->toolTip(), QString("Paint Red (key 2)"));
    std::vector<QString> texts;
    for (const QAction* item : driver.dialog.actions())
        texts.push_back(item->text());
    for (const char* text : {"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "&Help\tF1"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString(text)), texts.end()) << text;
}

} // namespace
