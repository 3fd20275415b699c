// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/configuration_clipboard.h"

#include "model/configuration_text.h"

#include <QCoreApplication>

#include <sstream>

namespace {

// The character at a 1-based position, as a person can find it: quoted if it can be
// seen, else by its code point. Everything before a fault is plain ASCII, so the
// reader's byte position is the position in the text too.
QString characterAt(const QString& text, std::size_t position)
{
    const qsizetype index = static_cast<qsizetype>(position) - 1;
    if (index < 0 || index >= text.size())
        return {};
    const QString character = text.mid(index, text.at(index).isHighSurrogate() ? 2 : 1);
    const char32_t codePoint = character.toUcs4().value(0);
    if (!QChar::isPrint(codePoint) || QChar::isSpace(codePoint))
        return QStringLiteral("U+%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // Quoted as the user's language quotes.
    return QCoreApplication::translate("ConfigurationClipboard", "„%1“").arg(character);
}

QString faultText(const ConfigReading& reading, const QString& text)
{
    const QString position = QString::number(reading.position);
    switch (reading.fault) {
    case ConfigFault::none: break;
    case ConfigFault::tooLong:
        return QCoreApplication::translate("ConfigurationClipboard",
                                           "Der Text in der Zwischenablage ist zu lang: mehr als %1 Zeichen.")
            .arg(static_cast<qulonglong>(maxConfigInput));
    case ConfigFault::codeOutOfRange:
        return QCoreApplication::translate("ConfigurationClipboard",
                                           "Ungültiger Farbcode %1 an Stelle %2 der Zwischenablage.")
            .arg(characterAt(text, reading.position), position);
    case ConfigFault::badCharacter:
        return QCoreApplication::translate("ConfigurationClipboard",
                                           "Ungültiges Zeichen %1 an Stelle %2 der Zwischenablage.")
            .arg(characterAt(text, reading.position), position);
    case ConfigFault::tooManyCodes:
        return QCoreApplication::translate("ConfigurationClipboard",
                                           "Zu viele Farbcodes in der Zwischenablage: ein 33. Code an Stelle %1.")
            .arg(position);
    case ConfigFault::noCodes:
        if (text.trimmed().isEmpty())
            return QCoreApplication::translate("ConfigurationClipboard", "Die Zwischenablage enthält keinen Text.");
        return QCoreApplication::translate("ConfigurationClipboard", "Die Zwischenablage enthält keine Farbcodes.");
    case ConfigFault::tooFewCodes:
        return QCoreApplication::translate("ConfigurationClipboard",
                                           "Zu wenige Farbcodes in der Zwischenablage: %1 statt 32.")
            .arg(reading.codeCount);
    }
    return {};
}

} // namespace

PastedConfiguration readPastedConfiguration(const QString& text)
{
    // Past the limit the reader stops anyway. Other kinds of blank, as text copied from a
    // web page brings, separate codes like a plain space.
    QString plain = text.left(static_cast<qsizetype>(maxConfigInput) + 1);
    for (QChar& ch : plain)
        if (ch.isSpace())
            ch = QLatin1Char(' ');
    std::istringstream in(plain.toStdString());
    const ConfigReading reading = readConfigurationText(in, NotEnteredMark::allowed);
    if (reading.ok())
        return {reading.cells, {}};
    const QString expected = QCoreApplication::translate(
        "ConfigurationClipboard",
        "Erwartet werden 32 Farbcodes 0 bis 7, \"-\" für ein Feld ohne Farbe, "
        "Reihe für Reihe von oben, jede von Spalte 1 bis 8; Leerzeichen, \"/\" und \",\" zählen nicht.");
    return {std::nullopt, faultText(reading, plain) + QStringLiteral("\n\n") + expected};
}

QString copiedConfiguration(const BallCells& cells)
{
    return QString::fromStdString(configurationText(cells));
}
