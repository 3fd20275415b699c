// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the command-line solver's input: the reader accepts exactly 32 codes 0 to 7
// between separators, reads no further than the first fault, and says what is wrong in
// a message that is valid UTF-8 whatever bytes came in.
#include "cli/config_reader.h"
#include "utf8_check.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

const std::string source = "Standardeingabe";

bool isSeparator(unsigned char ch)
{
    return ch == ' ' || (ch >= '\t' && ch <= '\r') || ch == '/' || ch == ',';
}

// What a correct reader must do with text, worked out plainly: the codes in order and,
// for a rejected input, how many bytes it may read (1-based place of the fault).
struct Expected {
    std::string codes;
    std::size_t faultAt = 0; // 0: no fault within the text
};

Expected expect(const std::string& text)
{
    Expected e;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (i == maxConfigInput || (!isSeparator(ch) && (ch < '0' || ch > '7' || e.codes.size() == 32))) {
            e.faultAt = i + 1;
            return e;
        }
        if (!isSeparator(ch))
            e.codes += static_cast<char>(ch);
    }
    return e;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    const ConfigReadResult result = readConfiguration(in, source);
    const auto consumed = static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    const Expected expected = expect(text);

    const bool shouldAccept = expected.faultAt == 0 && expected.codes.size() == 32;
    require(result.ok == shouldAccept);
    require(result.ok == result.error.empty());
    if (result.ok) {
        for (std::size_t i = 0; i < 32; ++i)
            require(result.cells[i] == expected.codes[i] - '0');
        return 0;
    }
    require(isValidUtf8(result.error));
    require(result.error.find(source) != std::string::npos);
    if (expected.faultAt != 0) {
        require(consumed == expected.faultAt);
        if (expected.faultAt <= maxConfigInput)
            require(result.error.find("an Stelle " + std::to_string(expected.faultAt) + " ") != std::string::npos);
    } else {
        require(consumed == text.size());
    }
    return 0;
}
