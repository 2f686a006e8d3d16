#pragma once

#include <QObject>
#include <QSize>

class QWidget;
class QWindow;

namespace platform {

// What a window of fixed size does when it is asked to maximise (or go full screen).
enum class MaximiseRule {
    // The window fills the screen, every control keeps its place and the rest shows the
    // window colour; restoring gives back the fixed size.
    KeepLayout,
    // The window goes back to its fixed size at once.
    Refuse,
};

// Lifts the size limit while the window is maximised: a Wayland compositor ends a client that does
// not take the maximised size, and Qt's title bar there offers maximise whatever the flags say.
class FixedSizeWindow : public QObject {
    Q_OBJECT

public:
    FixedSizeWindow(QWidget* window, MaximiseRule rule);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWindow* handle);
    void requested(Qt::WindowState state);
    void reported(Qt::WindowStates states);
    void liftSizeLimit();

    QWidget* window_;
    MaximiseRule rule_;
    QSize fixedSize_;
    QWindow* watched_ = nullptr;
};

} // namespace platform
