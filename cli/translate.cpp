// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/translate.h"

#include <QCoreApplication>

namespace cli {

// Fetches a message in the user's language through Qt and puts values into its numbered places.
// Callers translate the pattern first and fill it afterwards, so that the lookup sees the constant
// source text.
std::string translate(const char* context, const char* german)
{
    return QCoreApplication::translate(context, german).toStdString();
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A place without a matching argument stays as it is, and so does a lone percent sign: "%1
        // %" with "40" becomes "40 %", because the last '%' is followed by '\0' here.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            result += args.begin()[index];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace cli
