// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct ChildResult {
    int exitStatus = -1; // -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// Runs program with args, feeds input to its stdin (closed afterwards) and collects
// both output streams. A child that stops reading early is not an error.
ChildResult runChild(const std::string& program, const std::vector<std::string>& args, const std::string& input = "");
