#include "platform/application.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

constexpr char noDisplay[]
    = "globulon: Keine grafische Anzeige gefunden (DISPLAY, WAYLAND_DISPLAY und QT_QPA_PLATFORM sind leer).\n";
constexpr char displayFailed[] = "globulon: Die grafische Anzeige kann nicht geöffnet werden: %s\n";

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
        std::fprintf(stderr, displayFailed, message.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void initCommonControls()
{
    // One look on every desktop, so that the controls keep their template sizes.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
}

int Application::run(int argc, char** argv)
{
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs(noDisplay, stderr);
        return 1;
    }
    previousHandler = qInstallMessageHandler(reportFatal);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);

    if (!InitInstance())
        return 0;
    return QApplication::exec();
}

} // namespace platform
