#pragma once

#include <QString>
#include <QStringList>

// Runs a program to its end; false, with a test failure naming it and its error output, when it
// did not exit with status 0 within a minute.
bool runToEnd(const QString& program, const QStringList& arguments);
