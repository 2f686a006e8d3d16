#pragma once

#include "drawing/MeterScene.h"

#include <QImage>
#include <QObject>
#include <future>

class QWidget;

namespace meter {

class TForm1;

// With a device pixel ratio above 1 the body control paints the whole meter from the vector drawing
// and the controls over it stay empty; painting at ratio 1 (the copy) still uses the 1:1 pictures.
class CrispMeter : public QObject {
    Q_OBJECT

public:
    // Starts drawing the body at a high ratio, before the form has its controls.
    explicit CrispMeter(TForm1& form);
    // Takes over painting the picture, the knob and the texts once they exist.
    void watchControls();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QImage& picture(qreal ratio);

    TForm1& form_;
    // The body at the screen's ratio, drawn on another thread while the window is built.
    std::future<QImage> bodyAhead_;
    qreal bodyAheadRatio_ = 0;
    QImage body_;
    QImage picture_;
    drawing::MeterScene drawnScene_;
    qreal drawnRatio_ = 0;
};

} // namespace meter
