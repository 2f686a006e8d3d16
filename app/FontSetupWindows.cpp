#include "FontSetup.h"

namespace app {

// Windows has no fontconfig to configure: Qt asks the system for its fonts directly.
void useOwnFontConfigurationFor(const QStringList&) {}

} // namespace app
