#pragma once

#include <QStringList>

namespace app {

// Call before the application object. When every reading is printable ASCII, which the
// embedded display typeface covers, hands fontconfig a configuration of its own: the
// Liberation fonts (whose Liberation Sans the system gives for the texts' "Arial") with
// Debian's rendering defaults, and nothing else to read. The system's configuration
// and font caches cost a third of a small picture's time, and the pictures come out
// the same byte for byte. Other readings may need a fallback font: they keep the system's.
void useOwnFontConfigurationFor(const QStringList& readings);

} // namespace app
