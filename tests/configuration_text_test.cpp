// SPDX-License-Identifier: GPL-3.0-or-later
#include "ball_samples.h"
#include "model/configuration_text.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

// Checks that a ball's cells survive being written as text and read back, and that unusable text
// is refused with an exact report. The tests pass strings through this helper, which wraps them in
// a stream and accepts the dash unless told otherwise. The round trip exercises writer and reader
// together; the other tests pin each one alone.
ConfigReading read(const std::string& text, NotEnteredMark mark = NotEnteredMark::allowed)
{
    std::istringstream in(text);
    return readConfigurationText(in, mark);
}

TEST(ConfigurationTextTest, WrittenTextReadsBackUnchanged)
{
    std::mt19937_64 random(12);
    BallCells partly = randomValidCells(random);
    // Both ends of the text, the last cell of the first group and one inside the second.
    for (int index : {0, 7, 13, 31})
        partly[index] = notEntered;
    BallCells empty;
    empty.fill(notEntered);
    for (const BallCells& cells : {BallState().cells, randomValidCells(random), partly, empty}) {
        const std::string text = configurationText(cells);
        SCOPED_TRACE(text);
        const ConfigReading reading = read(text);
        ASSERT_TRUE(reading.ok());
        EXPECT_EQ(reading.cells, cells);
    }
    EXPECT_EQ(configurationText(BallState().cells), "01234567/01234567/01234567/01234567");
    EXPECT_EQ(configurationText(empty), "--------/--------/--------/--------");
}

TEST(ConfigurationTextTest, AnyCodeOutsideTheColoursIsWrittenAsNotEntered)
{
    BallCells cells = BallState().cells;
    // One code below the colours, one above and the mark itself all come out as a dash.
    cells[1] = -1;
    cells[2] = 9;
    cells[3] = notEntered;
    EXPECT_EQ(configurationText(cells).substr(0, 8), "0---4567");
}

TEST(ConfigurationTextTest, TheNotEnteredMarkOnlyWhereAllowed)
{
    // Mixes the separators and splits the last group: the final 7 must still land in cell 31.
    const std::string text = "0123456-/01234567 01234567,0123456 7";
    const ConfigReading allowed = read(text, NotEnteredMark::allowed);
    ASSERT_TRUE(allowed.ok());
    EXPECT_EQ(allowed.cells[7], notEntered);
    EXPECT_EQ(allowed.cells[31], 7);

    const ConfigReading refused = read(text, NotEnteredMark::refused);
    EXPECT_EQ(refused.fault, ConfigFault::badCharacter);
    // Counted from 1, so the dash for cell 7 is character 8.
    EXPECT_EQ(refused.position, 8u);
    EXPECT_EQ(refused.found, '-');
}

TEST(ConfigurationTextTest, FaultsSayWhatAndWhere)
{
    const std::string valid = "01234567012345670123456701234567";
    const struct {
        const char* name;
        // A std::string, since the zero byte's row needs its explicit length to keep that byte.
        std::string text;
        ConfigFault fault;
        // Separators count too: in "01 9" the 9 is character 4. Zero where no single character is
        // at fault.
        std::size_t position;
        unsigned char found;
        // Codes accepted before the fault, dashes included: "0-1" gives 3.
        int codeCount;
    } cases[] = {
        {"empty", "", ConfigFault::noCodes, 0, 0, 0},
        {"only separators", " /,\t\r\n", ConfigFault::noCodes, 0, 0, 0},
        {"too few", "0-1", ConfigFault::tooFewCodes, 0, 0, 3},
        {"a 33rd code", valid + "-", ConfigFault::tooManyCodes, 33, '-', 32},
        {"code 9", "01 9", ConfigFault::codeOutOfRange, 4, '9', 2},
        {"a letter", "0a", ConfigFault::badCharacter, 2, 'a', 1},
        {"a high byte", "0\xc3\xa4", ConfigFault::badCharacter, 2, 0xc3, 1},
        {"a zero byte", std::string("0\0", 2), ConfigFault::badCharacter, 2, 0, 1},
        {"too long", valid + std::string(maxConfigInput, ' '), ConfigFault::tooLong, maxConfigInput + 1, ' ', 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConfigReading reading = read(c.text);
        EXPECT_FALSE(reading.ok());
        EXPECT_EQ(reading.fault, c.fault);
        EXPECT_EQ(reading.position, c.position);
        EXPECT_EQ(reading.found, c.found);
        EXPECT_EQ(reading.codeCount, c.codeCount);
    }
}

} // namespace
