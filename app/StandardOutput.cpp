/*
 * Wraps the standard-stream set-up and a whole-buffer write that reports any failure as system
 * error text.
 */
#include "StandardOutput.h"

#include "platform/SafeFile.h"
#include "platform/System.h"

#include <QString>

#include <cerrno>
#include <unistd.h>

namespace app {

void prepareStandardStreams()
{
    platform::prepareStandardStreams();
}

QString writeStandardOutput(const QByteArray& bytes)
{
    // errno is read at once, before any other call can overwrite it.
    if (!platform::writeAll(STDOUT_FILENO, {bytes.constData(), size_t(bytes.size())}))
        return qt_error_string(errno);
    return {};
}

} // namespace app
