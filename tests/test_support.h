#pragma once

#include "model/ball_state.h"

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

inline BallCells cellsOf(std::string_view digits)
{
    BallCells cells{};
    for (int i = 0; i < cellCount; ++i)
        cells[i] = digits[i] - '0';
    return cells;
}

inline std::string digitsOf(const BallCells& cells)
{
    std::string digits;
    for (BallColor code : cells)
        digits += static_cast<char>('0' + code);
    return digits;
}

// The tab-separated rows of a fixture in tests/data, comment lines left out.
inline std::vector<std::vector<std::string>> readFixture(const std::string& name)
{
    std::ifstream in(std::string(GLOBULON_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        for (std::string field; std::getline(fieldStream, field, '\t');)
            fields.push_back(field);
        if (!line.empty() && line.back() == '\t')
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}
