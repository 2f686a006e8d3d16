#include "PlatformChoice.h"
#include "Program.h"
#include "ProgramArguments.h"
#include "StandardOutput.h"
#include "StartFailureNotice.h"
#include "platform/Language.h"
#include "resources/Version.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Answered before any display is looked for, so that they work without one.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const app::ProgramCommand command = app::parseProgramArguments(arguments);
    if (!std::holds_alternative<app::StartWindow>(command)) {
        // Not for the window: the signal dispositions set here pass on to the programs it starts.
        app::prepareStandardStreams();
        if (std::holds_alternative<app::ShowHelp>(command))
            return app::printAnswer("quorvel", app::programUsage());
        if (std::holds_alternative<app::ShowVersion>(command))
            return app::printAnswer("quorvel", QStringLiteral("quorvel " QUORVEL_VERSION));
        return app::reportError("quorvel", std::get<app::UsageError>(command).message +
                                               QStringLiteral("; see --help"));
    }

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
