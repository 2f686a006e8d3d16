/*
 * Intercepts Return and keypad Enter without modifiers and clicks the button; every other key goes
 * to QPushButton.
 */
#include "PushButton.h"

#include <QKeyEvent>

namespace platform {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that flag is masked out before checking for no
    // modifiers.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Repeats are swallowed, so a held key clicks only once.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace platform
