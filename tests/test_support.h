// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ball_samples.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The tab-separated rows of a fixture in tests/data, comment lines left out.
inline std::vector<std::vector<std::string>> readFixture(const std::string& name)
{
    std::string path = GLOBULON_TEST_DATA;
    path += '/';
    path += name;
    std::ifstream in(path);
    std::vector<std::vector<std::string>> rows;
    // Reading stops at the end of the file, and a file that cannot be opened gives no rows at all.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        for (std::string field; std::getline(fieldStream, field, '\t');)
            fields.push_back(field);
        // getline yields no field after a final tab, so an empty last column is added by hand:
        // "a\tb\t" splits into a and b, then gets its third, empty field.
        if (!line.empty() && line.back() == '\t')
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}
