#pragma once

#include "drawing/MeterScene.h"

#include <QImage>
#include <QObject>
#include <future>

class QWidget;

namespace meter {

class TForm1;

// On a high-resolution screen (device pixel ratio above 1) the meter picture is
// drawn from the vector drawing at the screen's own resolution instead of the 1:1
// pictures enlarged: the body picture's control paints the whole meter (knob and
// display texts included) and the controls over it stay empty. Whatever paints at
// ratio 1, such as the copy, still gets the 1:1 pictures.
class CrispMeter : public QObject {
    Q_OBJECT

public:
    explicit CrispMeter(TForm1& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QImage& picture(qreal ratio);

    TForm1& form_;
    // The body at the screen's ratio, drawn on another thread while the window starts.
    std::future<QImage> bodyAhead_;
    qreal bodyAheadRatio_ = 0;
    QImage body_;
    QImage picture_;
    drawing::MeterScene drawnScene_;
    qreal drawnRatio_ = 0;
};

} // namespace meter
