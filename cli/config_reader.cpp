// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/config_reader.h"

#include "cli/translate.h"

#include <cstdio>

namespace {

// Turns the outcome of the shared text parser into a result for the command line, with a
// translated message for each kind of fault. readConfiguration calls the parser and passes the
// reading to message, which uses describeCharacter to make a stray byte visible.
std::string describeCharacter(int ch)
{
    // Visible ASCII is quoted, so x gives 'x'. Blanks, control characters and bytes from 0x7F up
    // would be unreadable or half a UTF-8 character, so 0xC3 gives (Byte 0xC3).
    if (ch >= 0x21 && ch < 0x7f)
        return std::string("'") + static_cast<char>(ch) + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "(Byte 0x%02X)", ch);
    return hex;
}

std::string message(const ConfigReading& reading, const std::string& source)
{
    const std::string position = std::to_string(reading.position);
    // The values in each list follow the numbers %1, %2, %3 of the text, not a common order:
    // source is %3 in one message and %1 in another.
    switch (reading.fault) {
    case ConfigFault::none: break;
    case ConfigFault::tooLong:
        return cli::fillIn(
            cli::translate("ConfigReader",
                           "Eingabe zu lang: mehr als %1 Zeichen (%2); erwartet werden 32 Farbcodes 0 bis 7."),
            {std::to_string(maxConfigInput), source});
    case ConfigFault::codeOutOfRange:
        // found holds the character as read, not its numeric value, so the cast gives back the
        // digit that was typed.
        return cli::fillIn(
            cli::translate("ConfigReader",
                           "Ungültiger Farbcode '%1' an Stelle %2 (%3): erlaubt sind nur die Farbcodes 0 bis 7."),
            {std::string(1, static_cast<char>(reading.found)), position, source});
    case ConfigFault::badCharacter:
        return cli::fillIn(
            cli::translate("ConfigReader",
                           "Ungültiges Zeichen %1 an Stelle %2 (%3): erlaubt sind die Farbcodes 0 bis 7, "
                           "getrennt höchstens durch Leerzeichen, \"/\" oder \",\"."),
            {describeCharacter(reading.found), position, source});
    case ConfigFault::tooManyCodes:
        return cli::fillIn(
            cli::translate("ConfigReader",
                           "Zu viele Farbcodes: ein 33. Code an Stelle %1 (%2); erwartet werden genau 32."),
            {position, source});
    case ConfigFault::noCodes:
        return cli::fillIn(
            cli::translate("ConfigReader", "Keine Konfiguration angegeben (%1): erwartet werden 32 Farbcodes 0 bis 7."),
            {source});
    case ConfigFault::tooFewCodes:
        return cli::fillIn(cli::translate("ConfigReader", "Zu wenige Farbcodes (%1): %2 statt 32."),
                           {source, std::to_string(reading.codeCount)});
    }
    // Reached for ConfigFault::none: a good reading has an empty error text.
    return {};
}

} // namespace

ConfigReadResult readConfiguration(std::istream& in, const std::string& source)
{
    const ConfigReading reading = readConfigurationText(in, NotEnteredMark::refused);
    // cells is copied even after a fault, so callers must look at ok before they use it.
    ConfigReadResult result;
    result.ok = reading.ok();
    result.cells = reading.cells;
    result.error = message(reading, source);
    return result;
}
