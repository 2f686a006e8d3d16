#include "BatchRender.h"

#include "MeterRenderer.h"
#include "platform/Error.h"
#include "platform/SafeFile.h"

#include <QThread>

#include <cerrno>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

namespace {

struct Drawn {
    QByteArray file;
    QString error;
};

// A picture being drawn by a child process, which sends a status byte (0 for a file, 1 for
// an error text) and then the file or the text through its pipe.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
};

// Draws one picture in a child forked from this process, which has drawn nothing itself:
// Qt keeps glyph metrics and font engines from one picture to the next (text moves by
// 1/64 pixel after a few pictures), so only a fresh start gives every picture the bytes of
// its single call. A fork is that fresh start without the cost of starting the program.
Child drawInChild(const RenderRequest& request)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        char status = 0;
        QByteArray sent;
        try {
            sent = renderMeterFile(request);
        } catch (const platform::Error& error) {
            status = 1;
            sent = platform::errorBoxText(error.message()).toUtf8();
        } catch (const std::exception& error) {
            status = 1;
            sent = platform::errorBoxText(QString::fromLocal8Bit(error.what())).toUtf8();
        }
        const bool written = platform::writeAll(ends[1], {&status, 1}) &&
                             platform::writeAll(ends[1], {sent.constData(), size_t(sent.size())});
        ::_exit(written ? 0 : 1); // nothing of this process's own to flush or tear down
    }
    ::close(ends[1]);
    if (pid < 0) {
        ::close(ends[0]);
        return {};
    }
    return {pid, ends[0]};
}

Drawn collect(const Child& child)
{
    if (child.pid < 0)
        return {{}, QStringLiteral("cannot start drawing: %1").arg(qt_error_string(errno))};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(child.pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(child.pipe);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.isEmpty())
        return {{},
                WIFSIGNALED(status)
                    ? QStringLiteral("drawing the picture failed (signal %1)").arg(WTERMSIG(status))
                    : QStringLiteral("drawing the picture failed")};
    if (bytes[0] != 0)
        return {{}, QString::fromUtf8(bytes.mid(1))};
    return {bytes.mid(1), {}};
}

} // namespace

QString writeBatch(const std::vector<BatchPicture>& pictures)
{
    // As many pictures are drawn at once as there are cores; they are written here, in their
    // order, so that what is written does not depend on which child finishes first.
    const size_t parallel = size_t(std::max(1, QThread::idealThreadCount()));
    std::deque<Child> drawing;
    size_t started = 0;
    QString error;
    for (size_t i = 0; i < pictures.size() && error.isEmpty(); ++i) {
        for (; started < pictures.size() && started < i + parallel; ++started)
            drawing.push_back(drawInChild(pictures[started].request));
        Drawn drawn = collect(drawing.front());
        drawing.pop_front();
        if (drawn.error.isEmpty())
            drawn.error = writeMeterFile(drawn.file, pictures[i].request);
        if (!drawn.error.isEmpty())
            error = QStringLiteral("line %1: %2").arg(pictures[i].line).arg(drawn.error);
    }
    // Pictures after a failure are not wanted any more.
    for (const Child& child : drawing) {
        if (child.pid > 0)
            ::kill(child.pid, SIGKILL);
        collect(child);
    }
    return error;
}

} // namespace app
