// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display.h"

#include "translations/user_language.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr char noDisplay[] = QT_TRANSLATE_NOOP(
    "Application", "Keine grafische Anzeige gefunden (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM sind leer).");
constexpr char displayFailed[] = QT_TRANSLATE_NOOP("Application",
                                                   "Die grafische Anzeige kann nicht geöffnet werden: %1");
// Translated before the application object exists, which is when Qt may fail.
QByteArray displayFailedLine;

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

QtMessageHandler previousHandler = nullptr;

// Qt ends the process with an abort when it cannot open the display; this turns that
// into one clear line and exit status 1.
void reportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(QString::fromUtf8(displayFailedLine).arg(message).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv)
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs(("globulon: " + translateEarly("Application", noDisplay) + '\n').toLocal8Bit().constData(), stderr);
        return nullptr;
    }
    displayFailedLine = ("globulon: " + translateEarly("Application", displayFailed) + '\n').toUtf8();
    previousHandler = qInstallMessageHandler(reportFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    return application;
}

} // namespace platform
