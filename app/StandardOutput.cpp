#include "StandardOutput.h"

#include "platform/SafeFile.h"

#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace app {

void prepareStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1)
            continue;
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0 && null != stream) {
            ::dup2(null, stream);
            ::close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

QString writeStandardOutput(const QByteArray& bytes)
{
    if (!platform::writeAll(STDOUT_FILENO, {bytes.constData(), size_t(bytes.size())}))
        return qt_error_string(errno);
    return {};
}

} // namespace app
