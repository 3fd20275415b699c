#include "cli/config_reader.h"

#include "cli/translate.h"

#include <cstdio>

namespace {

bool isSeparator(int ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'
        || ch == '/' || ch == ',';
}

std::string describeCharacter(int ch)
{
    if (ch >= 0x21 && ch < 0x7f)
        return std::string("'") + static_cast<char>(ch) + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "(Byte 0x%02X)", ch);
    return hex;
}

ConfigReadResult failure(std::string message)
{
    ConfigReadResult result;
    result.error = std::move(message);
    return result;
}

} // namespace

ConfigReadResult readConfiguration(std::istream& in, const std::string& source)
{
    ConfigReadResult result;
    int count = 0;
    std::size_t position = 0;
    for (int ch = in.get(); ch != std::istream::traits_type::eof(); ch = in.get()) {
        ++position;
        if (position > maxConfigInput)
            return failure(cli::fillIn(
                cli::translate("ConfigReader",
                               "Eingabe zu lang: mehr als %1 Zeichen (%2); erwartet werden 32 Farbcodes 0 bis 7."),
                {std::to_string(maxConfigInput), source}));
        if (isSeparator(ch))
            continue;
        if (ch == '8' || ch == '9')
            return failure(cli::fillIn(
                cli::translate("ConfigReader",
                               "Ungültiger Farbcode '%1' an Stelle %2 (%3): erlaubt sind nur die Farbcodes 0 bis 7."),
                {std::string(1, static_cast<char>(ch)), std::to_string(position), source}));
        if (ch < '0' || ch > '7')
            return failure(cli::fillIn(
                cli::translate("ConfigReader",
                               "Ungültiges Zeichen %1 an Stelle %2 (%3): erlaubt sind die Farbcodes 0 bis 7, "
                               "getrennt höchstens durch Leerzeichen, \"/\" oder \",\"."),
                {describeCharacter(ch), std::to_string(position), source}));
        if (count == cellCount)
            return failure(cli::fillIn(
                cli::translate("ConfigReader",
                               "Zu viele Farbcodes: ein 33. Code an Stelle %1 (%2); erwartet werden genau 32."),
                {std::to_string(position), source}));
        result.cells[count++] = ch - '0';
    }
    if (count == 0)
        return failure(cli::fillIn(
            cli::translate("ConfigReader", "Keine Konfiguration angegeben (%1): erwartet werden 32 Farbcodes 0 bis 7."),
            {source}));
    if (count < cellCount)
        return failure(cli::fillIn(cli::translate("ConfigReader", "Zu wenige Farbcodes (%1): %2 statt 32."),
                                   {source, std::to_string(count)}));
    result.ok = true;
    return result;
}
