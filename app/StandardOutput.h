#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// Call first thing in main. A closed standard stream becomes a read-only /dev/null so later files
// never take its descriptor, and SIGPIPE is ignored so a vanished reader is EPIPE, not a death.
void prepareStandardStreams();

// Writes all of `bytes` to standard output. Returns why it failed ("No space left on
// device", "Broken pipe", "Bad file descriptor"), empty on success.
QString writeStandardOutput(const QByteArray& bytes);

} // namespace app
