#pragma once

#include <QObject>
#include <functional>

namespace platform {

// The system's request to end the program becomes one `onSignal` call on the GUI thread, so the
// program ends by its usual close path; later ones are ignored. One at a time. On POSIX the request
// is SIGTERM, SIGHUP or SIGINT (destruction restores their defaults); on Windows it is the end of
// the session (WM_ENDSESSION), which gives no signals to a windowed program.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void received();

    std::function<void()> onSignal_;
    QObject* watcher_ = nullptr; // what tells of the request
    bool handled_ = false;
};

} // namespace platform
