#pragma once

#include <QRadioButton>

namespace platform {

// Grouped with its parent's other radio buttons: checking an unchecked one unchecks its siblings
// and emits turnedChecked() once, unchecking the checked one leaves none, no-op changes do nothing,
// clicks act like code. Only the checked button is a Tab stop; a group with none is passed over.
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(const QString& text = {}, QWidget* parent = nullptr);

    void setChecked(bool checked);

signals:
    // The click handler's signal: the button has just turned from unchecked to checked.
    void turnedChecked();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void applyTabStops();
};

} // namespace platform
