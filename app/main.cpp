#include "PlatformChoice.h"
#include "Program.h"
#include "StartFailureNotice.h"
#include "platform/Language.h"
#include "resources/Version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    const app::PlatformChoice platform = app::choosePlatform(app::currentSession());
    if (!platform.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", platform.error.toLocal8Bit().constData());
        if (!platform.missingPackage.isEmpty()) {
            QCoreApplication core(argc, argv);
            platform::useLanguage(platform::desktopLanguage());
            app::notifyMissingPackage(platform.missingPackage);
        }
        return 1;
    }
    if (!platform.platforms.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.platforms);
    // Set before any window exists, so that every window, a start-up error box included,
    // names the desktop entry it belongs to (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_DESKTOP_ID));
    app::Program program(argc, argv);
    // Programs started from here (the browser) make their own choice.
    if (!platform.platforms.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    return program.Run();
}
