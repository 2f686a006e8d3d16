#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// SIGTERM, SIGHUP and SIGINT, with which sessions, terminals and service managers end
// a program, turned into one call of `onSignal` on the GUI thread, so that the program
// ends through its ordinary close path. Later signals are ignored while it does. The
// default handling returns when the object is destroyed. One object at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

private:
    void received();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    bool handled_ = false;
};

} // namespace platform
