// The display's symbols: their names, their places on the glass and how they are drawn.
#include "PictureCompare.h"
#include "drawing/AnnunciatorDrawing.h"
#include "drawing/Colour.h"
#include "drawing/MeterDrawing.h"
#include "drawing/Palette.h"
#include "resources/BodyGeometry.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using drawing::Annunciator;
using drawing::Annunciators;
using drawing::AnnunciatorTable;

// Builds the glass rectangle in body pixels. QRect(QPoint, QPoint) counts both corners as inside,
// so the right and bottom resource values are the last glass pixel, not one past it.
QRect glass()
{
    using resources::DisplayGlass;
    return QRect(QPoint(DisplayGlass.left, DisplayGlass.top),
                 QPoint(DisplayGlass.right, DisplayGlass.bottom));
}

// Accepted lists: names match in any letter case, spaces around a name are trimmed, empty items
// and repeated names are ignored, and an empty string gives no flags and no error.
TEST(AnnunciatorNames, ListsAreReadOrRefused)
{
    const std::pair<QString, Annunciators> lists[] = {
        {"", {}},
        {"ac", Annunciator::Ac},
        {"hold,ac", Annunciator::Ac | Annunciator::Hold},
        {" MIN , Max ,battery", Annunciator::Min | Annunciator::Max | Annunciator::Battery},
        {"dc,,auto,", Annunciator::Dc | Annunciator::Auto},
        {"rel,rel", Annunciator::Rel},
        {"ac,dc,auto,hold,rel,min,max,battery", Annunciators::fromInt(0xff)},
    };
    for (const auto& [list, expected] : lists) {
        const drawing::AnnunciatorList read = drawing::parseAnnunciators(list);
        EXPECT_TRUE(read.error.isEmpty()) << list.toStdString() << ": " << read.error.toStdString();
        EXPECT_EQ(read.annunciators, expected) << list.toStdString();
    }

    // Refused lists: unknown words, other separators, spaces inside a name, non-ASCII text and
    // control characters. Each must give no flags and an error on one line that names every
    // accepted word.
    for (const QString list : {"low", "ac,hld", "ac;dc", "a c", "ΔREL", "~", "ac,h\nold"}) {
        const drawing::AnnunciatorList read = drawing::parseAnnunciators(list);
        EXPECT_FALSE(read.annunciators) << list.toStdString();
        EXPECT_FALSE(read.error.contains(QLatin1Char('\n'))) << "one line";
        EXPECT_TRUE(read.error.contains(QStringLiteral("ac, dc, auto, hold, rel, min, max or "
                                                       "battery")))
            << read.error.toStdString();
    }
    // The error quotes the offending item exactly as it was written and lists the choices in table
    // order.
    EXPECT_EQ(drawing::parseAnnunciators(QStringLiteral("ac,hld")).error,
              QStringLiteral("unknown annunciator \"hld\" (ac, dc, auto, hold, rel, min, max or "
                             "battery)"));
    // A newline inside an item is written as \x0a in the message, so the message stays on one line
    // even though the item held a line break.
    EXPECT_TRUE(drawing::parseAnnunciators(QStringLiteral("h\nold"))
                    .error.startsWith(QStringLiteral("unknown annunciator \"h\\x0aold\"")));
}

TEST(AnnunciatorNames, EveryChoiceReadsBackAsWritten)
{
    // Names come out in table order whatever order the flags were combined in: Battery | Ac gives
    // "ac,battery". They are joined by commas with no spaces.
    EXPECT_EQ(drawing::annunciatorNames(Annunciator::Battery | Annunciator::Ac),
              QStringLiteral("ac,battery"));
    // Every combination of the eight low bits, empty included, must come back unchanged through
    // annunciatorNames and then parseAnnunciators.
    for (int bits = 0; bits < 256; ++bits) {
        const Annunciators chosen = Annunciators::fromInt(bits);
        EXPECT_EQ(drawing::parseAnnunciators(drawing::annunciatorNames(chosen)).annunciators,
                  chosen);
    }
}

TEST(AnnunciatorPlaces, OnTheGlassApartFromEachOther)
{
    // One pixel of bare glass around each symbol, so that none touches another or the bezel.
    for (const auto& symbol : AnnunciatorTable) {
        // adjusted(-1, -1, 1, 1) grows the box by one pixel on each side. The other boxes are
        // tested without growing, so any two boxes end up at least one bare pixel apart.
        const QRect box = drawing::annunciatorPixelBox(symbol);
        EXPECT_TRUE(glass().contains(box.adjusted(-1, -1, 1, 1))) << symbol.name;
        for (const auto& other : AnnunciatorTable) {
            // Addresses are compared to skip the symbol itself, since its own grown box always
            // intersects its box.
            if (&other == &symbol)
                continue;
            EXPECT_FALSE(box.adjusted(-1, -1, 1, 1).intersects(drawing::annunciatorPixelBox(other)))
                << symbol.name << " and " << other.name;
        }
    }
}

// The pixels where the pictures differ, and their bounding box.
struct Changes {
    // Number of pixels whose ARGB values differ in any channel, alpha included.
    int count = 0;
    int strong = 0; // by more than a quarter of the full range in some channel
    // Union of the 1×1 rectangles of all differing pixels. It stays a null QRect when the pictures
    // are equal.
    QRect box;
};

// Walks a's size and reads b at the same coordinates, so b must be at least as large. Both are
// converted to ARGB32 first, so pixel values compare the same whatever the source format. A red
// channel going from 200 to 120 differs by 80, which is more than 64, so that pixel counts as
// strong. Differences in alpha alone add to count but never to strong.
Changes changes(const QImage& a, const QImage& b)
{
    Changes result;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pa.height(); ++y) {
        for (int x = 0; x < pa.width(); ++x) {
            const QRgb p = pa.pixel(x, y), q = pb.pixel(x, y);
            if (p == q)
                continue;
            ++result.count;
            result.box |= QRect(x, y, 1, 1);
            if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 64)
                ++result.strong;
        }
    }
    return result;
}

TEST(AnnunciatorPixels, EachIsDrawnInTheSegmentColourInItsPlace)
{
    const auto& glassColour = resources::DisplayGlassColour;
    // The body-sized picture is filled with the glass colour, so any pixel the symbol paints shows
    // up as a change.
    QImage blank(resources::BodyWidth, resources::BodyHeight, QImage::Format_RGB32);
    blank.fill(QColor(glassColour[0], glassColour[1], glassColour[2]));
    for (const auto& symbol : AnnunciatorTable) {
        QImage shown = blank;
        QPainter painter(&shown);
        drawing::drawAnnunciatorPixels(painter, symbol.flag);
        painter.end();
        const Changes changed = changes(blank, shown);
        // The changed pixels must fill the symbol's box exactly, edges included, and there must be
        // at least eight of them.
        EXPECT_EQ(changed.box, drawing::annunciatorPixelBox(symbol)) << symbol.name;
        EXPECT_GE(changed.count, 8) << symbol.name;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == blank.pixel(x, y))
                    continue;
                // Every changed pixel must be exactly the segment colour, so the pixel drawing
                // leaves no blended edge pixels.
                EXPECT_EQ(QColor(shown.pixel(x, y)), drawing::toQColor(drawing::palette::Segment))
                    << symbol.name;
            }
        }
    }
}

// How much darker the picture is than the bare one inside the place, and where it is darker
// by more than a third.
struct Ink {
    // Sum of the gray-level drops over the place. Pixels that are lighter than the bare picture
    // subtract from it.
    double amount = 0;
    // Bounding box of the pixels darkened by more than a third of their bare gray level. It stays
    // null if no pixel qualifies.
    QRect darkBox;
};

// Walks the place with inclusive bounds. With a bare gray of 180 and a picture gray of 100, darker
// is 80. That is above 180 / 3 = 60 in integer division, so the pixel joins darkBox.
Ink ink(const QImage& bare, const QImage& picture, const QRect& place)
{
    Ink result;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const int darker = qGray(bare.pixel(x, y)) - qGray(picture.pixel(x, y));
            result.amount += darker;
            if (darker > qGray(bare.pixel(x, y)) / 3)
                result.darkBox |= QRect(x, y, 1, 1);
        }
    }
    return result;
}

TEST(AnnunciatorDrawing, EachAloneChangesItsPlaceAtEveryScaleAndMatchesItsPixels)
{
    // The default scene is the reference picture that the symbol's scene is compared against.
    const drawing::MeterScene none;
    for (const auto& symbol : AnnunciatorTable) {
        drawing::MeterScene shown;
        shown.annunciators = symbol.flag;
        const QRect place = drawing::annunciatorPixelBox(symbol);
        // One fractional scale and one whole-number scale.
        for (double scale : {1.5, 4.0}) {
            const QImage bare = drawing::renderMeter(none, scale);
            const Changes changed = changes(bare, drawing::renderMeter(shown, scale));
            // Antialiasing reaches at most into the device pixels the place's edges cross.
            const double sx = bare.width() / double(resources::BodyWidth);
            const double sy = bare.height() / double(resources::BodyHeight);
            // Left and top are truncated down, and right and bottom are the ceiling of the far
            // edge minus one. A place spanning columns 10 to 19 at a ratio of 1.5 gives device
            // columns 15 to ceil(30) - 1 = 29.
            const QRect scaled(QPoint(int(place.left() * sx), int(place.top() * sy)),
                               QPoint(int(std::ceil((place.right() + 1) * sx)) - 1,
                                      int(std::ceil((place.bottom() + 1) * sy)) - 1));
            EXPECT_TRUE(scaled.contains(changed.box))
                << symbol.name << " at " << scale << ": " << changed.box.x() << ","
                << changed.box.y() << " " << changed.box.width() << "x" << changed.box.height();
            // The required number of strong changes grows with area: at least 18 pixels at 1.5×
            // and 128 at 4×.
            EXPECT_GE(changed.strong, 8 * scale * scale) << symbol.name << " at " << scale;
        }

        // Shrunk back from 4×, the drawing is about as dark as the pixels and spans their place.
        const QImage bare = areaAverage(drawing::renderMeter(none, 4), 4);
        // The exact pixel drawing is painted over the same shrunk bare picture, so both ink
        // measures share one reference.
        QImage pixels = bare;
        QPainter painter(&pixels);
        drawing::drawAnnunciatorPixels(painter, symbol.flag);
        painter.end();
        const QImage drawn = areaAverage(drawing::renderMeter(shown, 4), 4);
        const Ink drawnInk = ink(bare, drawn, place), pixelInk = ink(bare, pixels, place);
        // The scaled drawing's total darkening must lie between half and 1.2 times that of the
        // pixel drawing.
        EXPECT_GT(drawnInk.amount, 0.5 * pixelInk.amount) << symbol.name;
        EXPECT_LT(drawnInk.amount, 1.2 * pixelInk.amount) << symbol.name;
        // The strongly darkened area may be up to two columns narrower and one row shorter than
        // the place.
        EXPECT_GE(drawnInk.darkBox.width(), place.width() - 2) << symbol.name;
        EXPECT_GE(drawnInk.darkBox.height(), place.height() - 1) << symbol.name;
    }
}

} // namespace
