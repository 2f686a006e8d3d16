#pragma once

#include "app/CommandLine.h"

#include <QStringList>
#include <variant>

namespace app {

struct StartWindow {};

using ProgramCommand = std::variant<StartWindow, ShowHelp, ShowVersion, UsageError>;

// Reads quorvel's arguments (without the program name). The window takes no options:
// --help and --version answer without it, anything else is an error. The one exception
// is the -session option with which a session manager restarts the program; Qt reads it.
ProgramCommand parseProgramArguments(const QStringList& arguments);

QString programUsage();

} // namespace app
