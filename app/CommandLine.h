#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace app {

// What a command line can ask for besides the program's own work.
struct ShowHelp {};
struct ShowVersion {};
struct UsageError {
    QString message;
};

// The options as a help text lists them, one per line, descriptions aligned:
// "  -h, --help        show this help".
QString optionTable(const QList<QCommandLineOption>& options);

// Why `parser` refused `arguments` (without the program name), in the words of the
// programs' other checks: unknown option "--colour", --range needs a value.
QString parseError(const QCommandLineParser& parser, const QStringList& arguments,
                   const QList<QCommandLineOption>& options);

// Prints "program: message" as one line on standard error (control characters shown as
// \xHH) and returns the exit status 1.
int reportError(const char* program, const QString& message);

// Prints `text` and a line end on standard output, checked like any file: returns 0, or
// reports why it failed and returns 1.
int printAnswer(const char* program, const QString& text);

} // namespace app
