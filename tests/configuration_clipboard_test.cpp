// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/configuration_text.h"
#include "ui/configuration_clipboard.h"

#include <gtest/gtest.h>

namespace {

// Checks both directions between cells and clipboard text: copiedConfiguration writes four groups
// of eight with a dash for a cell not entered, and readPastedConfiguration turns text back into
// cells. Its result holds either cells and an empty error, or no cells and a message, so the tests
// assert that cells are present before dereferencing them.
TEST(ConfigurationClipboardTest, CopiedTextPastesBack)
{
    BallCells cells = BallState().cells;
    cells[5] = notEntered;
    const QString copied = copiedConfiguration(cells);
    EXPECT_EQ(copied, QString("01234-67/01234567/01234567/01234567"));
    const PastedConfiguration pasted = readPastedConfiguration(copied);
    ASSERT_TRUE(pasted.cells);
    EXPECT_EQ(*pasted.cells, cells);
    EXPECT_TRUE(pasted.error.isEmpty());
}

TEST(ConfigurationClipboardTest, BlanksOfAnyKindSeparate)
{
    const PastedConfiguration pasted = readPastedConfiguration(
        QString::fromUtf8("0123\u00a04567\u2003/01234567\n01234567\t01234567\r\n"));
    ASSERT_TRUE(pasted.cells) << pasted.error.toStdString();
    EXPECT_EQ(*pasted.cells, BallState().cells);
}

TEST(ConfigurationClipboardTest, BadTextSaysWhatIsWrongAndWhere)
{
    const QString valid = "01234567012345670123456701234567";
    // Positions are characters counted from 1, separators included. A dash counts as a code, so
    // "0123-" has five. The character beyond the basic plane takes two QChars but must be quoted
    // whole. The last text holds 32 good codes and fails on its length alone, blanks included.
    const struct {
        const char* name;
        QString text;
        const char* says;
    } cases[] = {
        {"nothing", "", "Die Zwischenablage enthält keinen Text."},
        {"blanks only", " \n ", "Die Zwischenablage enthält keinen Text."},
        {"separators only", " / , ", "Die Zwischenablage enthält keine Farbcodes."},
        {"too few", "0123-", "Zu wenige Farbcodes in der Zwischenablage: 5 statt 32."},
        {"too many", valid + " 0", "Zu viele Farbcodes in der Zwischenablage: ein 33. Code an Stelle 34."},
        {"code 8", "01 8", "Ungültiger Farbcode „8“ an Stelle 4 der Zwischenablage."},
        {"a letter", "0x1", "Ungültiges Zeichen „x“ an Stelle 2 der Zwischenablage."},
        {"an umlaut, counted as one character", "0ä", "Ungültiges Zeichen „ä“ an Stelle 2 der Zwischenablage."},
        {"beyond the basic plane", QString::fromUtf8("01\U0001F600"), "Ungültiges Zeichen „\U0001F600“ an Stelle 3"},
        {"a control character", QString("0") + QChar(1), "Ungültiges Zeichen U+0001 an Stelle 2 der Zwischenablage."},
        {"the solution line", "A_TLU.A_TL0.", "Ungültiges Zeichen „A“ an Stelle 1 der Zwischenablage."},
        {"too long", valid + QString(int(maxConfigInput), ' '), "zu lang: mehr als 65536 Zeichen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PastedConfiguration pasted = readPastedConfiguration(c.text);
        EXPECT_FALSE(pasted.cells);
        // Looks for a part of the message, since the expected 32 codes are named in it as well.
        EXPECT_TRUE(pasted.error.contains(QString::fromUtf8(c.says))) << pasted.error.toStdString();
        // Every message also says what is expected.
        EXPECT_TRUE(pasted.error.contains("Erwartet werden 32 Farbcodes 0 bis 7")) << pasted.error.toStdString();
    }
}

} // namespace
