#pragma once

#include <QString>

namespace app {

// The desktop notification that tells someone who started the program from the menu,
// and so sees no terminal, which package to install before a window can open.
// Needs a QCoreApplication; returns false when no notification service answered.
bool notifyMissingPackage(const QString& package);

} // namespace app
