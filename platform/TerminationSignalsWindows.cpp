#include "TerminationSignals.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace platform {
namespace {

// Windows asks every top-level window, Qt's hidden ones included, so the first one counts.
class SessionEndFilter : public QObject, public QAbstractNativeEventFilter {
public:
    SessionEndFilter(std::function<void()> onEnd, QObject* parent)
        : QObject(parent), onEnd_(std::move(onEnd))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SessionEndFilter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        // The process may be ended as soon as WM_ENDSESSION returns: act within it.
        if (eventType == "windows_generic_MSG" && msg->message == WM_ENDSESSION && msg->wParam)
            onEnd_();
        return false;
    }

private:
    std::function<void()> onEnd_;
};

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal))
{
    watcher_ = new SessionEndFilter([this] { received(); }, this);
}

TerminationSignals::~TerminationSignals()
{
    delete watcher_;
}

void TerminationSignals::received()
{
    if (handled_)
        return;
    handled_ = true;
    onSignal_();
}

} // namespace platform
