// quorvel-render: the meter picture without a window, for documentation pipelines.
#include "CommandLine.h"
#include "MeterRenderer.h"
#include "RenderRequest.h"
#include "StandardOutput.h"
#include "drawing/DigitFont.h"
#include "platform/Error.h"
#include "resources/Version.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    return app::reportError("quorvel-render", message);
}

} // namespace

int main(int argc, char** argv)
{
    app::prepareStandardStreams();
    const app::RenderCommand command = app::ParseRenderArguments(argc, argv);
    if (std::holds_alternative<app::ShowHelp>(command))
        return app::printAnswer("quorvel-render", app::RenderUsage());
    if (std::holds_alternative<app::ShowVersion>(command))
        return app::printAnswer("quorvel-render",
                                QStringLiteral("quorvel-render " QUORVEL_VERSION));
    if (const auto* error = std::get_if<app::UsageError>(&command))
        return fail(error->message + QStringLiteral("; see --help"));
    const auto& request = std::get<app::RenderRequest>(command);

    // Draws without any display, and keeps Qt's own chatter out of the output.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    // The arguments are ours alone: Qt sees the program's name and nothing a user typed.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    QByteArray file;
    try {
        drawing::registerEmbeddedDigitFont();
        file = app::renderMeterFile(request);
    } catch (const platform::Error& error) {
        return fail(platform::errorBoxText(error.message()));
    } catch (const std::exception& error) {
        return fail(platform::errorBoxText(QString::fromLocal8Bit(error.what())));
    }
    const QString writeError = app::writeMeterFile(file, request);
    return writeError.isEmpty() ? 0 : fail(writeError);
}
