// On a high-resolution screen the window draws the meter from the vector drawing
// at the screen's ratio, while the copy keeps the exact 1:1 pixels.
#include "MeterPicture.h"
#include "MeterWindowFixture.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"
#include "meter/PictureActions.h"
#include "platform/ComboBox.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"
#include "platform/Resources.h"
#include "platform/StaticText.h"

#include <QLineEdit>
#include <QMenu>

namespace {

using HighResolutionWindow = MeterWindow;

// The meter picture's area of the window, in device pixels.
QImage meterArea(meter::TForm1& form)
{
    const qreal ratio = form.devicePixelRatio();
    const QRect area = form.Image1->geometry();
    const QImage window = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return window.copy(QRect(area.topLeft() * ratio, area.size() * ratio));
}

QImage drawnAtRatio(meter::TForm1& form)
{
    return drawing::renderMeter(drawing::sceneFor(form.meterState()), form.devicePixelRatio())
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(HighResolutionWindow, ShowsTheDrawingAtTheScreensRatio)
{
    ASSERT_EQ(form->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(meterArea(*form), drawnAtRatio(*form));

    // Every change shows: reading, range (knob and unit), background and display symbols.
    const QImage before = meterArea(*form);
    form->Edit1->setText(QStringLiteral("-1.999"));
    form->ComboBox1->pick(7);
    form->RadioButton5->setChecked(true);
    form->pictureActions->annunciatorMenu()->actions().constFirst()->trigger();
    ASSERT_EQ(form->meterState().annunciators, drawing::Annunciator::Ac);
    const QImage changed = meterArea(*form);
    EXPECT_EQ(changed, drawnAtRatio(*form));
    // The AC sign's corner of the glass, at twice its size.
    EXPECT_NE(changed.copy(32, 34, 14, 16), before.copy(32, 34, 14, 16));
    EXPECT_EQ(changed.pixel(0, 0), qRgb(255, 0, 255)) << "pink outside the casing";
    EXPECT_EQ(changed.pixel(120, 380), qRgb(255, 0, 255)) << "pink beside the leads";
}

TEST_F(HighResolutionWindow, TheCopyStaysTheExactOneToOnePicture)
{
    form->ComboBox1->pick(0);
    form->Edit1->setText(QString());
    form->ComboBox1->setEditText(QString());
    ASSERT_EQ(form->meterState().knob, 0);
    const QImage body(QStringLiteral(":/form1/Image1.bmp"));
    const QImage copy = form->ExportPicture().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copy, composedMeter(qRgb(255, 255, 255), body,
                                  platform::LoadBitmapResource(QStringLiteral("OFF"))));
}

} // namespace
