/*
 * Formats the command-line texts the programs print: an aligned option table for help, parse
 * errors phrased like the programs' other checks, and error or answer lines on the standard
 * streams. Messages pass through printable before they reach stderr.
 */
#include "CommandLine.h"

#include "StandardOutput.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>

namespace app {
namespace {

// How the help shows an option: "-h, --help", "--size 100|75|50".
QString synopsis(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1Char(' ') + option.valueName();
    return text;
}

// Control characters of a message, which could end the line or steer the terminal, as \xHH.
QString printable(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // This covers C0 controls, DEL and the C1 range; ESC (0x1b) becomes \x1B, and 0x7 is
        // padded to \x07.
        if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(
                QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')));
        else
            shown += c;
    }
    return shown;
}

} // namespace

QString optionTable(const QList<QCommandLineOption>& options)
{
    QList<QCommandLineOption> shown;
    std::copy_if(options.begin(), options.end(), std::back_inserter(shown),
                 [](const QCommandLineOption& option) {
                     // Hidden options are dropped before the width is measured, so they do not
                     // widen the column.
                     return !(option.flags() & QCommandLineOption::HiddenFromHelp);
                 });
    QStringList synopses;
    for (const QCommandLineOption& option : shown)
        synopses << synopsis(option);
    qsizetype width = 0;
    for (const QString& synopsis : synopses)
        width = std::max(width, synopsis.size());
    // The indent is width + 4, matching the two spaces before and after each synopsis.
    const QString indent(width + 4, QLatin1Char(' '));
    QString table;
    for (int i = 0; i < shown.size(); ++i) {
        // A negative field width pads on the right, so "-h, --help" in a 12-wide column gets two
        // trailing spaces.
        table += QStringLiteral("  %1  ").arg(synopses[i], -int(width));
        // Further lines of a multi-line description start under the description column.
        table += shown[i].description().replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        table += QLatin1Char('\n');
    }
    return table;
}

QString parseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const QList<QCommandLineOption>& options)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("unknown option \"%1%2\"")
            .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                 unknown.first());
    // Its other complaint is an option without its value, which can only be the last argument.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    for (const QCommandLineOption& option : options) {
        // "--range" loses two dashes and "-r" one before the name is matched against the options
        // that take a value.
        if (!option.valueName().isEmpty() && last.startsWith(QLatin1Char('-')) &&
            option.names().contains(last.mid(last.startsWith(QLatin1String("--")) ? 2 : 1)))
            return QStringLiteral("%1 needs a value").arg(last);
    }
    // Any other refusal keeps the parser's own text.
    return parser.errorText();
}

int reportError(const char* program, const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", program, printable(message).toLocal8Bit().constData());
    return 1;
}

int printAnswer(const char* program, const QString& text)
{
    const QString error = writeStandardOutput(text.toLocal8Bit() + '\n');
    return error.isEmpty()
               ? 0
               : reportError(program,
                             QStringLiteral("cannot write to standard output: %1").arg(error));
}

} // namespace app
