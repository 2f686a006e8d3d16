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

// Keeps a fixed-size window alive and in shape when it is maximised. A Wayland
// compositor ends a program whose window does not take the size of the maximised
// state it has configured, and Qt's own title bar there offers maximise whatever the
// window's flags say; so the size limit is lifted as soon as maximise is requested and
// set again once the window is back to normal. X11 window managers do not offer
// maximise for a window that cannot be resized; should one maximise it anyway, the
// same rule applies.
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
