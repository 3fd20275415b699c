// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's committed corpus in the ordinary test run: every seed and every
// input a fuzzer once broke the code with stays a regression case, also without clang.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(GLOBULON_FUZZ_SUITE, EveryInputPasses)
{
    const std::filesystem::path corpus = GLOBULON_FUZZ_CORPUS;
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        // A failing check aborts the process: the last name written is the input that did it.
        std::cerr << "replaying " << entry.path().filename().string() << '\n';
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()), 0);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

} // namespace
