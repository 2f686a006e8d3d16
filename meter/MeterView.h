#pragma once

#include "drawing/MeterPainter.h"
#include "drawing/MeterState.h"
#include "platform/Picture.h"

namespace meter {

// The meter picture in the window: paints the whole meter of the state it is given, sharp at the
// screen's pixel ratio and, at ratio 1, exactly the picture that the copy button copies.
class MeterView : public platform::Picture {
    Q_OBJECT

public:
    explicit MeterView(QWidget* parent = nullptr);

    void setMeter(const drawing::MeterState& state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::MeterState state_;
    drawing::MeterPainter painter_;
};

} // namespace meter
