// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

// The user's text for a German source text, in UTF-8 (QCoreApplication::translate; lupdate
// collects the calls by this name). German unless an English translator is installed.
std::string translate(const char* context, const char* german);

// pattern with %1 to %9 replaced by args in one pass, so that the arguments' bytes,
// whatever they are, reach the output unchanged.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace cli
