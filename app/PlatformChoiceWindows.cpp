#include "PlatformChoice.h"

// On Windows the platform plugin is linked into the program: there is nothing to choose
// and nothing that can be missing.

namespace app {

PlatformChoice choosePlatform(const Session&)
{
    return {};
}

Session currentSession()
{
    return {qgetenv("QT_QPA_PLATFORM"), {}, {}, {}, {QStringLiteral("windows")}};
}

} // namespace app
