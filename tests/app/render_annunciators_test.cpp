// The display's symbols in every kind of file quorvel-render writes: each alone changes the
// glass and nothing else, visibly, and together they keep clear of each other and of the
// reading and the unit text, whatever the range.
#include "drawing/Annunciators.h"
#include "resources/BodyGeometry.h"

#include "RunToEnd.h"
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using drawing::AnnunciatorTable;

// How the picture is made: a PNG at a scale, or a vector file drawn at 4× by another program.
enum class Kind { Copy, Scaled, Svg, Pdf };

// Runs the render program into a temporary folder; SVG and PDF output is rasterised by outside
// converters to 404×788 PNGs so that all four kinds can be compared pixel by pixel.
class RenderedSymbols : public ::testing::Test {
protected:
    // Returns a null image if any step fails. Every call reuses the same file names, so each
    // render overwrites the previous one.
    QImage render(Kind kind, QStringList arguments)
    {
        const QString extension = kind == Kind::Svg ? "svg" : kind == Kind::Pdf ? "pdf" : "png";
        const QString path = folder.filePath(QStringLiteral("meter.") + extension);
        if (kind == Kind::Scaled)
            arguments << "--scale"
                      << "4";
        // The output option is appended last, after any scale.
        if (!runToEnd(QStringLiteral(QUORVEL_RENDER), arguments << "--output" << path))
            return {};
        const QString png = folder.filePath(QStringLiteral("drawn.png"));
        if (kind == Kind::Svg &&
            !runToEnd("rsvg-convert", {"-w", "404", "-h", "788", path, "-o", png}))
            return {};
        if (kind == Kind::Pdf &&
            !runToEnd("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "404", "-scale-to-y",
                                   "788", path, folder.filePath(QStringLiteral("drawn"))}))
            return {};
        // Copy and Scaled are read straight from the PNG written; the vector kinds from the
        // converted drawn.png.
        return QImage(kind == Kind::Copy || kind == Kind::Scaled ? path : png)
            .convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder;
};

// The bounding box of every differing pixel, and how many of those differ strongly.
struct Changes {
    QRect box;
    int strong = 0; // pixels changed by more than a quarter of the range in some channel
};

// Walks a's size, so both images must be the same size. Uniting an empty QRect with a 1×1 rect
// yields that rect, so the box starts from the first difference.
Changes changes(const QImage& a, const QImage& b)
{
    Changes result;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            result.box |= QRect(x, y, 1, 1);
            // The threshold 64 is a quarter of 256: (200,200,200) against (120,200,200) differs by
            // 80 in red and counts as strong.
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 64)
                ++result.strong;
        }
    }
    return result;
}

// The glass rectangle in picture pixels at a scale. DisplayGlass is inclusive on all sides, so
// right+1 and bottom+1 are scaled and one is taken off. With left 10 and right 19 at scale 4 this
// gives columns 40 to 79.
QRect glass(int scale)
{
    using resources::DisplayGlass;
    return QRect(QPoint(DisplayGlass.left, DisplayGlass.top) * scale,
                 QPoint(DisplayGlass.right + 1, DisplayGlass.bottom + 1) * scale - QPoint(1, 1));
}

// Each symbol alone, against none, must change only pixels inside the glass and strongly change at
// least 8 pixels per 1× pixel area: 8 at scale 1, 128 at scale 4.
TEST_F(RenderedSymbols, EachAloneChangesOnlyTheGlassAndVisiblyInEveryFile)
{
    const QStringList meter = {"--reading", "-1.999", "--range", "Ampere"};
    for (Kind kind : {Kind::Copy, Kind::Scaled, Kind::Svg, Kind::Pdf}) {
        // The SVG and PDF kinds are rasterised at the same 4× as Scaled, so the same glass applies
        // to them.
        const int scale = kind == Kind::Copy ? 1 : 4;
        const QImage none = render(kind, meter);
        ASSERT_FALSE(none.isNull());
        for (const auto& symbol : AnnunciatorTable) {
            const QImage shown =
                render(kind, QStringList(meter) << "--annunciators" << symbol.name);
            ASSERT_EQ(shown.size(), none.size());
            const Changes changed = changes(none, shown);
            EXPECT_TRUE(glass(scale).contains(changed.box))
                << symbol.name << " in kind " << int(kind);
            EXPECT_GE(changed.strong, 8 * scale * scale) << symbol.name << " in kind " << int(kind);
        }
    }
}

// At 75% and 50% the scaled glass gets a 3-pixel margin, because resampling spreads a change into
// neighbouring pixels. A glass left of 10 at 0.75 gives int(7.5) − 3 = 4.
TEST_F(RenderedSymbols, CopiesAt75And50PercentTakeThemThroughTheResampler)
{
    for (const char* size : {"75", "50"}) {
        const QStringList meter = {"--size", size, "--background", "pink"};
        const Changes changed = changes(render(Kind::Copy, meter),
                                        render(Kind::Copy, QStringList(meter) << "--annunciators"
                                                                              << "auto,max"));
        EXPECT_GT(changed.strong, 10) << size;
        const double factor = QByteArray(size) == "75" ? 0.75 : 0.5;
        const QRect shrunkGlass(QPoint(int(resources::DisplayGlass.left * factor) - 3,
                                       int(resources::DisplayGlass.top * factor) - 3),
                                QPoint(int((resources::DisplayGlass.right + 1) * factor) + 3,
                                       int((resources::DisplayGlass.bottom + 1) * factor) + 3));
        EXPECT_TRUE(shrunkGlass.contains(changed.box)) << size;
    }
}

// Where the display's texts leave ink: the reading's pixels, and the unit text's.
struct TextInk {
    QRect reading;
    QRect unit;
};

// First each symbol's own box is found against the bare picture, and no two boxes may overlap.
// Then in each of the eight ranges, all symbols together may change only pixels within those
// boxes, and no box may touch the reading's ink or the unit text.
TEST_F(RenderedSymbols, TogetherClearOfEachOtherAndOfTheTextsInEveryRange)
{
    // A long reading spreads the reading's ink as wide as it goes.
    const QString longReading = QStringLiteral("-8888888888.8888");
    for (Kind kind : {Kind::Copy, Kind::Scaled}) {
        const int scale = kind == Kind::Copy ? 1 : 4;
        // Each symbol's pixels.
        std::vector<QRect> places;
        const QImage bare = render(kind, {});
        for (const auto& symbol : AnnunciatorTable)
            places.push_back(changes(bare, render(kind, {"--annunciators", symbol.name})).box);
        for (size_t i = 0; i < places.size(); ++i) {
            for (size_t j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i].intersects(places[j]))
                    << AnnunciatorTable[i].name << " and " << AnnunciatorTable[j].name;
        }

        // The range is passed by number, 0 to 7.
        for (int range = 0; range < 8; ++range) {
            const QStringList meter = {"--range", QString::number(range)};
            const QImage withoutReading = render(kind, QStringList(meter) << "--reading"
                                                                          << "");
            const QImage withReading =
                render(kind, QStringList(meter) << "--reading" << longReading);
            const QImage all = render(
                kind, QStringList(meter)
                          << "--reading" << longReading << "--annunciators"
                          << drawing::annunciatorNames(drawing::Annunciators::fromInt(0xff)));
            TextInk ink;
            // The reading's ink is whatever a long reading changes against an empty one.
            ink.reading = changes(withoutReading, withReading).box;
            // The unit text is what differs from the flat glass below the reading's box.
            const QRgb flat =
                qRgb(resources::DisplayGlassColour[0], resources::DisplayGlassColour[1],
                     resources::DisplayGlassColour[2]);
            // The band runs from (44 − 16) × scale rows below the glass top down to its bottom:
            // rows 28 onward at 1×, 112 onward at 4×.
            const QRect unitRows = glass(scale).adjusted(0, (44 - 16) * scale, 0, 0);
            for (int y = unitRows.top(); y <= unitRows.bottom(); ++y) {
                for (int x = unitRows.left(); x <= unitRows.right(); ++x) {
                    // The picture without a reading is used, so that only unit text counts as
                    // non-flat here.
                    if (withoutReading.pixel(x, y) != flat)
                        ink.unit |= QRect(x, y, 1, 1);
                }
            }
            // An empty box would make the intersection checks below pass for nothing.
            ASSERT_FALSE(ink.reading.isEmpty()) << range;
            ASSERT_FALSE(ink.unit.isEmpty()) << range;

            // Together the symbols change exactly their own places.
            QRect together;
            for (const QRect& place : places)
                together |= place;
            const Changes changed = changes(withReading, all);
            // The union can contain the changes even when a single symbol spills, so the overlap
            // checks above still matter.
            EXPECT_TRUE(together.contains(changed.box)) << "range " << range;
            for (size_t i = 0; i < places.size(); ++i) {
                const char* name = AnnunciatorTable[i].name;
                EXPECT_FALSE(places[i].intersects(ink.reading)) << name << " range " << range;
                EXPECT_FALSE(places[i].intersects(ink.unit)) << name << " range " << range;
            }
        }
    }
}

} // namespace
