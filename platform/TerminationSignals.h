#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// SIGTERM, SIGHUP and SIGINT become one `onSignal` call on the GUI thread, so the program ends by
// its usual close path; later ones are ignored. Destruction restores the defaults. One at a time.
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
