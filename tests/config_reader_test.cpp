// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/config_reader.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Feeds texts to readConfiguration through a string stream and checks the outcome: the 32 cells
// for accepted text, the message for rejected text, and how far the stream was consumed. The first
// two tests go through read, which fixes the source name that messages repeat to "Argument"; the
// last keeps its own stream so that it can ask for the position afterwards.
ConfigReadResult read(const std::string& text)
{
    std::istringstream in(text);
    return readConfiguration(in, "Argument");
}

TEST(ConfigReaderTest, AcceptsSeparators)
{
    const std::string digits = "61303674405746037325216157024521";
    // The loop deduces one element type from the braces, so a bare literal beside digits would not
    // compile.
    for (const std::string& text : {digits, std::string("61303674/40574603/73252161/57024521"),
                                    std::string("6,1,3,0,3,6,7,4 4,0,5,7,4,6,0,3\n7325 2161\t5702 4521\r\n")}) {
        SCOPED_TRACE(text);
        const ConfigReadResult result = read(text);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(digitsOf(result.cells), digits);
    }
}

TEST(ConfigReaderTest, SaysWhatIsWrongAndWhere)
{
    const std::string valid = "01234567012345670123456701234567";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Positions count from 1 and include separators: after 32 digits and a blank, the extra 5 is
    // code 33 at position 34.
    const Case cases[] = {
        {"empty", "", "Keine Konfiguration angegeben (Argument)"},
        {"only separators", " / , \n", "Keine Konfiguration angegeben (Argument)"},
        {"too few", valid.substr(0, 31), "Zu wenige Farbcodes (Argument): 31 statt 32."},
        {"too many", valid + " 5", "Zu viele Farbcodes: ein 33. Code an Stelle 34 (Argument)"},
        {"code 8", "0123456" + std::string("8") + valid.substr(8), "Ungültiger Farbcode '8' an Stelle 8 (Argument)"},
        {"letter", "01x", "Ungültiges Zeichen 'x' an Stelle 3 (Argument)"},
        {"minus", "-1", "Ungültiges Zeichen '-' an Stelle 1 (Argument)"},
        {"control byte", std::string("0\x01", 2), "Ungültiges Zeichen (Byte 0x01) an Stelle 2"},
        {"high byte", "0\xc3\xa4", "Ungültiges Zeichen (Byte 0xC3) an Stelle 2"},
        {"too long", std::string(maxConfigInput + 10, ' '), "Eingabe zu lang: mehr als 65536 Zeichen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConfigReadResult result = read(c.text);
        EXPECT_FALSE(result.ok);
        // A substring search lets an entry leave off the end of the message, as the two byte cases
        // do.
        EXPECT_NE(result.error.find(c.expected), std::string::npos) << result.error;
    }
}

TEST(ConfigReaderTest, StopsReadingAtTheFirstFault)
{
    std::istringstream in("01x" + std::string(1000, '0'));
    EXPECT_FALSE(readConfiguration(in, "Standardeingabe").ok);
    // x is the third character; had the zeros been read too, this would be 1003, or -1 after a
    // failed read.
    EXPECT_EQ(in.tellg(), 3);
}

} // namespace
