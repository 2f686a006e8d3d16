#pragma once

#include <QLabel>

namespace platform {

// A static text without a background of its own: a fixed box, the text on one
// line at the top, left or right aligned, clipped at the box. Shown exactly as
// given: never read as markup.
class StaticText : public QLabel {
    Q_OBJECT

public:
    explicit StaticText(QWidget* parent = nullptr);

    void setRightAligned(bool right);
    // Off when another control paints the text's pixels: it then only holds the text.
    void setDrawn(bool drawn) { drawn_ = drawn; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawn_ = true;
};

} // namespace platform
