/*
 * Runs the program for at most 60 s, and only a normal exit with code 0 counts. Anything else adds
 * a non-fatal gtest failure naming the command and its standard error.
 */
#include "RunToEnd.h"

#include <QProcess>
#include <gtest/gtest.h>

bool runToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000) &&
                          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!finished)
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
    return finished;
}
