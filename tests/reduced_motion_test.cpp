// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's wish for reduced motion, read from the user's configuration: KDE's
// animation speed and GTK's settings; with gsettings out of reach.
#include "platform/reduced_motion.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one; had_ tells
        // them apart, so a variable that was unset is removed again.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    QByteArray old_;
    bool had_;
};

TEST(ReducedMotion, KdeAndGtkSettingsAreHeard)
{
    const struct {
        const char* file;
        const char* text;
        bool reduced;
    } cases[] = {
        {nullptr, nullptr, false},
        {"kdeglobals", "[KDE]\nAnimationDurationFactor=0\n", true},
        {"kdeglobals", "[KDE]\nAnimationDurationFactor=0.5\n", false},
        {"kdeglobals", "[KDE]\nAnimationDurationFactor=slow\n", false},
        {"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=false\n", true},
        {"gtk-4.0/settings.ini", "[Settings]\ngtk-enable-animations=0\n", true},
        {"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=true\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "nothing");
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        if (c.file) {
            const QString path = config.filePath(QString::fromLatin1(c.file));
            // Opening a file does not create its directory, and the fresh temporary one has no
            // gtk-3.0 in it yet.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The text may sit in QFile's buffer until file closes at the end of this block, ahead
            // of the check below.
            file.write(c.text);
        }
        // These three are destroyed before config, so the old environment is back before the
        // directory is deleted. The "none" path is never created, which leaves no system-wide
        // settings to find there.
        const ScopedVariable home("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const ScopedVariable dirs("XDG_CONFIG_DIRS", config.filePath("none").toLocal8Bit());
        const ScopedVariable path("PATH", config.filePath("none").toLocal8Bit()); // no gsettings
        EXPECT_EQ(platform::desktopAsksForReducedMotion(), c.reduced);
    }
}

} // namespace
