/*
 * Turns SIGTERM, SIGHUP and SIGINT into a call on the event loop through a socket pair: the
 * handler writes a byte to one end, a QSocketNotifier on the other end calls received, which
 * drains the bytes and runs the callback once. The pair is file-global, so one instance at a time.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing: it writes one byte, which wakes the event loop.
int wakeFds[2] = {-1, -1};

void writeWakeByte(int)
{
    // errno is saved because write may change it under the interrupted code.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeFds[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    // Non-blocking, so the handler never stalls on a full socket and the drain loop in received
    // ends once the socket is empty.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) {
        qWarning("Cannot watch for termination signals: %s", std::strerror(errno));
        return;
    }
    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::received);
    watcher_ = notifier;

    struct sigaction action = {};
    action.sa_handler = writeWakeByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    // Without a watcher the constructor stopped before installing handlers, so there is nothing to
    // undo.
    if (!watcher_)
        return;
    for (int signal : Handled)
        ::signal(signal, SIG_DFL);
    delete watcher_;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void TerminationSignals::received()
{
    char bytes[16];
    while (::read(wakeFds[1], bytes, sizeof bytes) > 0) {
    }
    if (handled_)
        return;
    handled_ = true;
    onSignal_();
}

} // namespace platform
