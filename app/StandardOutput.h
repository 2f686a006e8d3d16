#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// Makes standard output safe to check: call first thing in main. A standard stream
// that is closed gets a read-only /dev/null in its place, so that files opened later
// never land on it and writing to it fails as it would have; SIGPIPE is ignored, so a
// reader that went away is the write error EPIPE rather than a silent death.
void prepareStandardStreams();

// Writes all of `bytes` to standard output. Returns why it failed ("No space left on
// device", "Broken pipe", "Bad file descriptor"), empty on success.
QString writeStandardOutput(const QByteArray& bytes);

} // namespace app
