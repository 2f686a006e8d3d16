#include "StandardOutput.h"

#include "export/PictureFile.h"

#include <QFile>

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
    QFile out;
    // Unbuffered: each write goes to the descriptor at once, and its errno is kept.
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return out.errorString();
    if (!exporting::writeAll(out, bytes))
        return out.errorString();
    return {};
}

} // namespace app
