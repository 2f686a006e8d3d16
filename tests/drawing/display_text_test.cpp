// Whatever is typed, the reading and the unit text stay on the display glass at
// every scale and with every range and background.
#include "MeterWindowFixture.h"
#include "drawing/MeterDrawing.h"
#include "drawing/MeterPainter.h"
#include "platform/ComboBox.h"
#include "resources/BodyGeometry.h"

#include <QLineEdit>

namespace {

using DisplayText = MeterWindow;

// The pixels where the two pictures differ, all inside `allowed`; false if any lies outside.
bool differencesInside(const QImage& a, const QImage& b, const QRect& allowed, int* changed)
{
    *changed = 0;
    // Returns false at the first differing pixel outside allowed, so *changed then counts only up
    // to that pixel. The pictures must be the same size.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++*changed;
            if (!allowed.contains(x, y))
                return false;
        }
    }
    return true;
}

TEST_F(DisplayText, StaysOnTheGlassAtEveryScale)
{
    using resources::DisplayGlass;
    // The readings cover overload text, a sign and decimal point, texts far longer than the digit
    // field, and glyphs with wide, tall and descending shapes.
    const QStringList readings = {QStringLiteral("OL"), QStringLiteral("-1.999"),
                                  QStringLiteral("8888888888888888888888888888888888"),
                                  QStringLiteral("W@MjgÅ_|"), QString(1000, QLatin1Char('8'))};
    const QColor backgrounds[] = {Qt::white, QColor(255, 0, 255), Qt::transparent};
    for (int range = 0; range < 8; ++range) {
        form->ComboBox1->pick(range);
        for (const QColor& background : backgrounds) {
            for (const QString& reading : readings) {
                form->Edit1->setText(reading);
                drawing::MeterScene scene = drawing::sceneFor(form->meterState());
                scene.background = background;
                // Only the reading and unit texts are cleared, so every difference between the two
                // pictures comes from those texts.
                drawing::MeterScene blank = scene;
                blank.reading.text.clear();
                blank.unit.text.clear();
                // Range 7 with a two-character reading is tried at 16×. Every other case uses 1.5
                // + range % 3, which gives 1.5, 2.5 or 3.5.
                const double scale = range == 7 && reading.size() == 2 ? 16.0 : 1.5 + range % 3;
                // The far edges are one past the last glass pixel times the scale, so the partly
                // covered device pixel at each far edge is allowed. For example, a right edge of
                // 99 at 2.5× gives 250.
                const QRect glass(
                    QPoint(int(DisplayGlass.left * scale), int(DisplayGlass.top * scale)),
                    QPoint(int((DisplayGlass.right + 1) * scale),
                           int((DisplayGlass.bottom + 1) * scale)));
                int changed = 0;
                EXPECT_TRUE(differencesInside(drawing::renderMeter(scene, scale),
                                              drawing::renderMeter(blank, scale), glass, &changed))
                    << "range " << range << " reading " << reading.left(20).toStdString()
                    << " scale " << scale;
                // Without this check, a case that drew no text at all would pass trivially.
                EXPECT_GT(changed, 0) << "the texts are drawn";
            }
        }
    }
}

} // namespace
