// The vector drawing agrees with the 1:1 picture the copy button makes: drawn at 4×
// and shrunk back with an area average, it has the same see-through outline and
// nearly the same pixels.
#include "MeterWindowFixture.h"
#include "PictureCompare.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"
#include "platform/ComboBox.h"
#include "platform/RadioButton.h"
#include "resources/BodyGeometry.h"

#include <QLineEdit>

namespace {

// The drawing's type is a clean vector face where the 1:1 picture has pixel
// letters, and its shading is smooth where the 1:1 picture's is computed per
// pixel: over the whole picture that averages about 5 levels per channel.
constexpr double MeanLimit = 7.0;
// Over any 10 × 10 square the difference stays below this; the worst square, at
// the label "OFF", measures about 30. A knob turned one range too far, or a
// reading four pixels off its place, measures well over it (checked below).
constexpr int Block = 10;
constexpr double BlockLimit = 40.0;

using Agreement = MeterWindow;

QImage drawnAndShrunk(const drawing::MeterScene& scene)
{
    return areaAverage(drawing::renderMeter(scene, 4), 4);
}

TEST_F(Agreement, SeeThroughOutsideIsTheOutlineTable)
{
    for (int range : {-1, 0, 7}) {
        if (range >= 0)
            form->ComboBox1->pick(range);
        drawing::MeterScene scene = drawing::sceneFor(form->meterState());
        scene.background = Qt::transparent;
        const QImage shrunk = drawnAndShrunk(scene);
        int partial = 0;
        for (int y = 0; y < resources::BodyHeight; ++y) {
            for (int x = 0; x < resources::BodyWidth; ++x) {
                const int alpha = qAlpha(shrunk.pixel(x, y));
                if (alpha > 0 && alpha < 255) {
                    ++partial; // the edge runs through this pixel
                    continue;
                }
                EXPECT_EQ(alpha == 0, resources::IsOutlinePixel(x, y))
                    << "range " << range << " at (" << x << ", " << y << ")";
            }
        }
        // Only the rounded corners are cut by the edge; the straight sides lie on pixel edges.
        EXPECT_LT(partial, 100);
    }
}

TEST_F(Agreement, EveryRangeBackgroundAndReadingLooksLikeTheCopy)
{
    const QStringList readings = {QStringLiteral("0.0000"), QStringLiteral("OL"),
                                  QStringLiteral("-1.999"), QString(),
                                  QStringLiteral("1234567890.1234567890")};
    for (int range = -1; range < 8; ++range) {
        if (range >= 0)
            form->ComboBox1->pick(range);
        for (platform::RadioButton* background : {form->RadioButton4, form->RadioButton5}) {
            background->setChecked(true);
            for (const QString& reading : readings) {
                form->Edit1->setText(reading);
                const Difference d =
                    difference(form->ExportPicture(),
                               drawnAndShrunk(drawing::sceneFor(form->meterState())), Block);
                EXPECT_LT(d.mean, MeanLimit)
                    << "range " << range << " reading " << reading.toStdString();
                EXPECT_LT(d.worstBlock, BlockLimit)
                    << "range " << range << " reading " << reading.toStdString();
            }
        }
    }
}

TEST_F(Agreement, MisplacedPartsFailTheComparison)
{
    form->ComboBox1->pick(3);
    form->Edit1->setText(QStringLiteral("-1.999"));
    const QImage copy = form->ExportPicture();

    drawing::MeterScene knobTurned = drawing::sceneFor(form->meterState());
    knobTurned.knob = 4;
    EXPECT_GT(difference(copy, drawnAndShrunk(knobTurned), Block).worstBlock, BlockLimit);

    drawing::MeterScene readingMoved = drawing::sceneFor(form->meterState());
    readingMoved.reading.box.translate(4, 0);
    EXPECT_GT(difference(copy, drawnAndShrunk(readingMoved), Block).worstBlock, BlockLimit);
}

} // namespace
