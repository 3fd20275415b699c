// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/short_option.h"

#include "cli/translate.h"

#include <cmath>
#include <cstdlib>

namespace {

// A day is more than anyone waits for one ball; beyond it the number is a typing error.
constexpr double longestSeconds = 86400;

// The character test comes first because strtod alone would also take signs, leading blanks,
// exponents and "inf".
bool readSeconds(const std::string& text, double& seconds)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    // "1.2.3" passes the character test, but strtod stops before its end and the comparison
    // refuses it. "0" is refused too, as the range is open at zero.
    return end == text.c_str() + text.size() && std::isfinite(seconds) && seconds > 0 && seconds <= longestSeconds;
}

} // namespace

bool readShortOption(const std::string& arg, ShortRequest& request, std::string& problem)
{
    struct Kind {
        const char* name;
        ShortRequest::Mode mode;
        double seconds;
    };
    for (const Kind& kind : {Kind{"--short", ShortRequest::Mode::shortest, defaultShortSeconds},
                             Kind{"--optimal", ShortRequest::Mode::optimal, defaultOptimalSeconds}}) {
        const std::string name = kind.name;
        // rfind starting at 0 can match only at the beginning, so this is a prefix test:
        // "--short=5" is taken, "--shorter" is not.
        if (arg != name && arg.rfind(name + "=", 0) != 0)
            continue;
        // Repeating the same option is allowed and the later one wins. On a conflict request keeps
        // the mode and seconds it already had.
        if (request.active() && request.mode != kind.mode) {
            problem = cli::translate("GlobulonSolve", "--short und --optimal schließen einander aus");
            return true;
        }
        request.mode = kind.mode;
        request.seconds = kind.seconds;
        // When this fails, request is already active and may hold the refused number:
        // "--short=90000" leaves 90000 in seconds. The caller has to go by problem.
        if (arg != name && !readSeconds(arg.substr(name.size() + 1), request.seconds))
            problem = cli::fillIn(
                cli::translate("GlobulonSolve",
                               "ungültige Sekundenzahl in %1: erwartet wird eine Zahl über 0 bis 86400"),
                {arg});
        return true;
    }
    return false;
}

bool readThreadsOption(const std::string& arg, ShortRequest& request, std::string& problem)
{
    const std::string name = "--threads=";
    if (arg.rfind(name, 0) != 0)
        return false;
    const std::string text = arg.substr(name.size());
    // The limit of three digits keeps atoi from overflowing. Unreadable text becomes 0 and so
    // falls into the same range error as "0" itself.
    const bool digits = !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == std::string::npos;
    const int threads = digits ? std::atoi(text.c_str()) : 0;
    if (threads < 1 || threads > mostThreads)
        problem = cli::fillIn(
            cli::translate("GlobulonSolve", "ungültige Anzahl in %1: erwartet wird eine ganze Zahl von 1 bis %2"),
            {arg, std::to_string(mostThreads)});
    else
        request.threads = threads;
    return true;
}
