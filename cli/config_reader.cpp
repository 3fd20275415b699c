#include "cli/config_reader.h"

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
        const std::string where = " an Stelle " + std::to_string(position) + " (" + source + ")";
        if (position > maxConfigInput)
            return failure("Eingabe zu lang: mehr als " + std::to_string(maxConfigInput)
                           + " Zeichen (" + source + "); erwartet werden 32 Farbcodes 0 bis 7.");
        if (isSeparator(ch))
            continue;
        if (ch == '8' || ch == '9')
            return failure("Ungültiger Farbcode '" + std::string(1, static_cast<char>(ch)) + "'" + where
                           + ": erlaubt sind nur die Farbcodes 0 bis 7.");
        if (ch < '0' || ch > '7')
            return failure("Ungültiges Zeichen " + describeCharacter(ch) + where
                           + ": erlaubt sind die Farbcodes 0 bis 7, getrennt höchstens durch "
                             "Leerzeichen, \"/\" oder \",\".");
        if (count == cellCount)
            return failure("Zu viele Farbcodes: ein 33. Code" + where
                           + "; erwartet werden genau 32.");
        result.cells[count++] = ch - '0';
    }
    if (count == 0)
        return failure("Keine Konfiguration angegeben (" + source
                       + "): erwartet werden 32 Farbcodes 0 bis 7.");
    if (count < cellCount)
        return failure("Zu wenige Farbcodes (" + source + "): " + std::to_string(count)
                       + " statt 32.");
    result.ok = true;
    return result;
}
