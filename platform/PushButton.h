#pragma once

#include <QPushButton>

namespace platform {

// A push button that Return and keypad Enter press while it has the focus, as Space does,
// in any window, not only in dialogs.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
