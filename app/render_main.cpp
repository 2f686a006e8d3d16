// quorvel-render: the meter picture without a window, for documentation pipelines.
#include "MeterRenderer.h"
#include "RenderRequest.h"
#include "StandardOutput.h"
#include "meter/InstallDigitFont.h"
#include "platform/Application.h"
#include "platform/ErrorBox.h"
#include "platform/System.h"
#include "resources/Version.h"

#include <cstdio>

namespace {

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int fail(const QString& message)
{
    printLine(stderr, QStringLiteral("quorvel-render: %1").arg(message));
    return 1;
}

// Standard output is checked like any file: a text that cannot be written is an error.
int show(const QString& text)
{
    const QString error = app::writeStandardOutput(text.toLocal8Bit() + '\n');
    return error.isEmpty() ? 0
                           : fail(QStringLiteral("cannot write to standard output: %1").arg(error));
}

} // namespace

int main(int argc, char** argv)
{
    app::prepareStandardStreams();
    // Read before the application object takes out the arguments Qt knows itself.
    const app::RenderCommand command = app::ParseRenderArguments(argc, argv);
    if (std::holds_alternative<app::ShowHelp>(command))
        return show(app::RenderUsage());
    if (std::holds_alternative<app::ShowVersion>(command))
        return show(QStringLiteral("quorvel-render " QUORVEL_VERSION));
    if (const auto* error = std::get_if<app::UsageError>(&command))
        return fail(error->message + QStringLiteral("; see --help"));
    const auto& request = std::get<app::RenderRequest>(command);

    // Draws without any display, and keeps Qt's own chatter out of the output.
    qputenv("QT_QPA_PLATFORM", platform::platformForDrawingOnly());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            printLine(stderr, message);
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
