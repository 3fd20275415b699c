// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reduced_motion.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace platform {

namespace {

// Asks the desktop's settings for a wish to avoid animations, stopping at the first source that
// says so. The KDE and GTK files are read first; the gsettings process comes last, as it can hold
// up the caller for about this long.
constexpr int gsettingsWaitMs = 1000;

bool saysOff(const QString& value)
{
    // Command output ends in a newline, which would defeat the comparison without trimming.
    const QString word = value.trimmed().toLower();
    return word == QLatin1String("false") || word == QLatin1String("0");
}

// A value of an ini file in the user's configuration folder; empty when it is not there.
QString configValue(const QString& file, const QString& key)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, file);
    if (path.isEmpty())
        return {};
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

bool gnomeAnimationsOff()
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    QProcess query;
    query.start(
        gsettings,
        {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations")});
    if (!query.waitForFinished(gsettingsWaitMs)) {
        query.kill();
        // Waits for the killed process to end, so that query is not destroyed while it still runs.
        query.waitForFinished();
        return false;
    }
    return query.exitCode() == 0 && saysOff(QString::fromUtf8(query.readAllStandardOutput()));
}

} // namespace

bool desktopAsksForReducedMotion()
{
    const QString kdeFactor = configValue(QStringLiteral("kdeglobals"), QStringLiteral("KDE/AnimationDurationFactor"));
    bool isNumber = false;
    if (kdeFactor.toDouble(&isNumber) == 0 && isNumber)
        return true;
    for (const char* file : {"gtk-3.0/settings.ini", "gtk-4.0/settings.ini"})
        if (saysOff(configValue(QString::fromLatin1(file), QStringLiteral("Settings/gtk-enable-animations"))))
            return true;
    return gnomeAnimationsOff();
}

} // namespace platform
