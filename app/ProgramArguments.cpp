/*
 * Parses the window program's command line against one fixed option set, which also produces the
 * help table. parseProgramArguments yields one command per call: help, version, a usage error, or
 * starting the window.
 */
#include "ProgramArguments.h"

#include <QCommandLineParser>

namespace app {
namespace {

QList<QCommandLineOption> programOptions()
{
    // Declared so that a session manager's restart argument parses without error; it is hidden
    // from the help, and its value is not used here.
    QCommandLineOption session(QStringLiteral("session"), QString(), QStringLiteral("ID"));
    session.setFlags(QCommandLineOption::HiddenFromHelp);
    return {
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("show this help")},
        {QStringLiteral("version"), QStringLiteral("show the version")},
        session,
    };
}

} // namespace

QString programUsage()
{
    return QStringLiteral(
               "Usage: quorvel [options]\n"
               "Shows a handheld digital multimeter with the reading and range you choose,\n"
               "and copies its picture to the clipboard. The window takes no options;\n"
               "quorvel-render draws the picture without a window (quorvel-render --help).\n\n") +
           optionTable(programOptions()) +
           QStringLiteral("\nQT_QPA_PLATFORM=wayland or xcb chooses the display system.");
}

ProgramCommand parseProgramArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    // In this mode a single-dash word such as -session or -help is read as the long option, not as
    // a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(programOptions());
    // The parser expects a program name first, so a fixed one is put before the arguments.
    if (!parser.parse(QStringList{QStringLiteral("quorvel")} + arguments))
        return UsageError{parseError(parser, arguments, programOptions())};
    if (parser.isSet(QStringLiteral("help")))
        return ShowHelp{};
    if (parser.isSet(QStringLiteral("version")))
        return ShowVersion{};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{
            QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first())};
    return StartWindow{};
}

} // namespace app
