#include "FixedSizeWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

FixedSizeWindow::FixedSizeWindow(QWidget* window, MaximiseRule rule)
    : QObject(window), window_(window), rule_(rule), fixedSize_(window->size())
{
    window_->installEventFilter(this);
    watch(window_->windowHandle());
}

void FixedSizeWindow::watch(QWindow* handle)
{
    if (!handle || handle == watched_)
        return;
    watched_ = handle;
    handle->installEventFilter(this);
    // Emitted at once for a request (the title bar's button makes one), before the
    // compositor can answer it.
    connect(handle, &QWindow::windowStateChanged, this, &FixedSizeWindow::requested);
}

bool FixedSizeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::WinIdChange)
        watch(window_->windowHandle());
    // Sent to the window only when the windowing system reports a new state.
    else if (watched == watched_ && event->type() == QEvent::WindowStateChange)
        reported(watched_->windowStates());
    return false;
}

void FixedSizeWindow::requested(Qt::WindowState state)
{
    // On X11 the limit stays until the window manager reports the new state: lifting it
    // would let the user resize the window by its frame.
    if ((state & Enlarged) && onWayland())
        liftSizeLimit();
}

void FixedSizeWindow::reported(Qt::WindowStates states)
{
    if (states & Enlarged) {
        liftSizeLimit();
        if (rule_ == MaximiseRule::Refuse) {
            QMetaObject::invokeMethod(
                this, [this] { watched_->setWindowStates(Qt::WindowNoState); },
                Qt::QueuedConnection);
        }
    } else if (!(states & Qt::WindowMinimized)) {
        window_->setFixedSize(fixedSize_);
    }
}

void FixedSizeWindow::liftSizeLimit()
{
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace platform
