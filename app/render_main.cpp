// quorvel-render: the meter picture without a window, for documentation pipelines.
#include "MeterRenderer.h"
#include "RenderRequest.h"
#include "StandardOutput.h"
#include "drawing/DigitFont.h"
#include "platform/Error.h"
#include "platform/Language.h"
#include "resources/Version.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Control characters of a message, which could end the line or steer the terminal, as \xHH.
QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(
                QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        else
            shown += c;
    }
    return shown;
}

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

int fail(const QString& message)
{
    printLine(stderr, QStringLiteral("quorvel-render: %1").arg(printable(message)));
    return 1;
}

// Standard output is checked like any file: a text that cannot be written is an error.
int show(const QString& text)
{
    const QString error = app::writeStandardOutput(text.toLocal8Bit() + '\n');
    return error.isEmpty() ? 0
                           : fail(platform::translated(
                                      QT_TRANSLATE_NOOP("Quorvel", "kann nicht auf die "
                                                                   "Standardausgabe schreiben: %1"))
                                      .arg(error));
}

} // namespace

int main(int argc, char** argv)
{
    app::prepareStandardStreams();
    // As the window would speak, unless --language says otherwise.
    platform::useLanguage(platform::desktopLanguage());
    const app::RenderCommand command = app::ParseRenderArguments(argc, argv);
    if (std::holds_alternative<app::ShowHelp>(command))
        return show(app::RenderUsage());
    if (std::holds_alternative<app::ShowVersion>(command))
        return show(QStringLiteral("quorvel-render " QUORVEL_VERSION));
    if (const auto* error = std::get_if<app::UsageError>(&command))
        return fail(error->message +
                    platform::translated(QT_TRANSLATE_NOOP("Quorvel", "; siehe --help")));
    const auto& request = std::get<app::RenderRequest>(command);

    // Draws without any display, and keeps Qt's own chatter out of the output.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            printLine(stderr, message);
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
