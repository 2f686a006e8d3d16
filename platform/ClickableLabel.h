#pragma once

#include "platform/ClickTracker.h"
#include "platform/StaticText.h"

namespace platform {

// A static text that reports a left click: pressed and released on the label.
class ClickableLabel : public StaticText {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Whether a click does something: something is connected to clicked().
    bool isClickable() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker clicks_;
};

} // namespace platform
