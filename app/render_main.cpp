// quorvel-render: the meter picture without a window, for documentation pipelines.
#include "BatchFile.h"
#include "BatchRender.h"
#include "CommandLine.h"
#include "FontSetup.h"
#include "MeterRenderer.h"
#include "RenderRequest.h"
#include "StandardOutput.h"
#include "drawing/DigitFont.h"
#include "platform/Error.h"
#include "platform/Language.h"
#include "platform/System.h"
#include "resources/Version.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    return app::reportError("quorvel-render", message);
}

// A batch file's bytes, or why they cannot be read.
std::variant<QByteArray, QString> readBatchBytes(const QString& name)
{
    QFile file(name);
    const bool opened = name == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : file.open(QIODevice::ReadOnly);
    if (!opened)
        return file.errorString();
    constexpr qint64 MaxBytes = qint64(64) << 20;
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (bytes.size() > MaxBytes)
        return QStringLiteral("larger than 64 MiB");
    return bytes;
}

QString batchName(const QString& file)
{
    return file == QLatin1String("-") ? QStringLiteral("standard input")
                                      : QStringLiteral("\"%1\"").arg(file);
}

} // namespace

int main(int argc, char** argv)
{
    app::prepareStandardStreams();
    // As the window would speak, unless --language says otherwise.
    platform::useLanguage(platform::desktopLanguage());
    const app::RenderCommand command = app::ParseRenderArguments(argc, argv);
    if (std::holds_alternative<app::ShowHelp>(command))
        return app::printAnswer("quorvel-render", app::RenderUsage());
    if (std::holds_alternative<app::ShowVersion>(command))
        return app::printAnswer("quorvel-render",
                                QStringLiteral("quorvel-render " QUORVEL_VERSION));
    if (const auto* error = std::get_if<app::UsageError>(&command))
        return fail(error->message + QStringLiteral("; see --help"));

    // A batch is read and checked whole before anything is drawn.
    std::vector<app::BatchPicture> batch;
    const auto* batchCommand = std::get_if<app::RenderBatch>(&command);
    if (batchCommand) {
        const QString name = batchName(batchCommand->file);
        const auto bytes = readBatchBytes(batchCommand->file);
        if (const auto* error = std::get_if<QString>(&bytes))
            return fail(QStringLiteral("cannot read %1: %2").arg(name, *error));
        auto pictures = app::readBatchFile(std::get<QByteArray>(bytes), batchCommand->defaults);
        if (const auto* error = std::get_if<app::BatchError>(&pictures))
            return fail(
                QStringLiteral("%1, line %2: %3").arg(name).arg(error->line).arg(error->message));
        batch = std::move(std::get<std::vector<app::BatchPicture>>(pictures));
    }

    QStringList readings;
    for (const app::BatchPicture& picture : batch)
        readings << picture.request.meter.reading;
    if (!batchCommand)
        readings << std::get<app::RenderRequest>(command).meter.reading;
    app::useOwnFontConfigurationFor(readings);

    // Draws without any display, and keeps Qt's own chatter out of the output.
    qputenv("QT_QPA_PLATFORM", platform::platformForDrawingOnly());
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    // The arguments are ours alone: Qt sees the program's name and nothing a user typed.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    // With the platform plugin loaded, Qt needs no other plugin: PNG, BMP, SVG and PDF are
    // Qt's own. Without this, the first picture read loads every image format plugin to ask
    // it about BMP, and an installed plugin could take over a format.
    QCoreApplication::setLibraryPaths({});

    QByteArray file;
    try {
        drawing::registerEmbeddedDigitFont();
        if (!batchCommand)
            file = app::renderMeterFile(std::get<app::RenderRequest>(command));
    } catch (const platform::Error& error) {
        return fail(platform::errorBoxText(error.message()));
    } catch (const std::exception& error) {
        return fail(platform::errorBoxText(QString::fromLocal8Bit(error.what())));
    }
    if (batchCommand) {
        const QString error = app::writeBatch(batch);
        return error.isEmpty()
                   ? 0
                   : fail(QStringLiteral("%1, %2").arg(batchName(batchCommand->file), error));
    }
    const QString writeError = app::writeMeterFile(file, std::get<app::RenderRequest>(command));
    return writeError.isEmpty() ? 0 : fail(writeError);
}
