// quorvel-render: the meter picture without a window, for documentation pipelines.
#include "MeterRenderer.h"
#include "RenderRequest.h"
#include "StandardOutput.h"
#include "meter/InstallDigitFont.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "resources/Version.h"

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
    // Read before the application object takes out the arguments Qt knows itself.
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
    platform::Application application(argc, argv);

    QString handlerError;
    platform::setErrorReporter([&](const QString& text) { handlerError = text; });
    QByteArray file;
    platform::guarded([&] {
        meter::RegisterEmbeddedDigitFont();
        file = app::RenderMeterFile(request);
    })();
    if (!handlerError.isEmpty())
        return fail(handlerError);

    const QString writeError = app::WriteMeterFile(file, request);
    return writeError.isEmpty() ? 0 : fail(writeError);
}
