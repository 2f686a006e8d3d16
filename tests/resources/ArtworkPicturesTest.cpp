/*
 * Checks the committed artwork pictures against the geometry the program draws with. Every listed
 * file must load at its size, and bitmaps must be uncompressed 24-bit files that match their
 * embedded resource. The meter body's white outline, display glass and switch marks are compared
 * with BodyGeometry. Each knob picture in the range table must hide the body's knob, keep the key
 * colour exactly outside its disc and aim its bar at the range's pointer angle. Smaller tests
 * cover the initial knob, clipboard glyph, maker logo and program icons, using helpers for
 * directions around the knob centre and mean positions of matching pixels.
 */
#include "ArtworkFiles.h"
#include "drawing/RangeTable.h"
#include "resources/BodyGeometry.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

using namespace artwork_test;
using namespace resources;

namespace drawing {
// Lets gtest name a Range parameter by its picture name in failure output.
void PrintTo(const Range& range, std::ostream* out)
{
    *out << range.pictureName;
}
} // namespace drawing

namespace {

constexpr QRgb White = 0xffffffff;
// Knob pictures are compared against these two colours exactly, never within a tolerance.
const QRgb KnobKey = qRgb(KnobKeyColour[0], KnobKeyColour[1], KnobKeyColour[2]);
const QRgb Highlight = qRgb(KnobHighlightColour[0], KnobHighlightColour[1], KnobHighlightColour[2]);
// Centre of the pixel grid. The knob files are 50 pixels wide, so this is 24.5, halfway between
// the two middle pixels.
constexpr double KnobCentre = (KnobSize - 1) / 2.0;

QString knobPath(const drawing::Range& range)
{
    return QStringLiteral("bitmaps/%1.bmp").arg(QLatin1String(range.pictureName));
}

int brightness(QRgb pixel)
{
    // Sum of the three channels, from 0 to 765; the thresholds below are written as 3 times a
    // channel level.
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

std::string where(int x, int y)
{
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Direction in degrees, counter-clockwise from 3 o'clock, of a point seen from the knob's centre.
double direction(double x, double y)
{
    // y is flipped because image rows grow downwards. A pixel straight above the centre, at (24.5,
    // 0), gives atan2(24.5, 0), which is 90 degrees.
    return std::atan2(KnobCentre - y, x - KnobCentre) * 180.0 / std::numbers::pi;
}

double angleBetween(double a, double b)
{
    // fmod keeps the sign of a - b, so d lies strictly between -360 and 360, and the two folds
    // bring it into [-180, 180]. For example, 350 and 10 give 340, folded to -20, so the result is
    // 20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::abs(d);
}

struct Centroid {
    double x = 0;
    double y = 0;
    int count = 0;
};

// Mean position of the pixels the predicate accepts. With no match, count stays 0 and x and y stay
// 0, so callers check count first.
template <class Predicate> Centroid centroidOf(const QImage& image, Predicate predicate)
{
    Centroid c;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (predicate(image.pixel(x, y))) {
                c.x += x;
                c.y += y;
                ++c.count;
            }
        }
    }
    // Skipped when nothing matched, to avoid dividing by zero.
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

class ArtworkFileTest : public testing::TestWithParam<ArtworkFile> {};

TEST_P(ArtworkFileTest, HasItsSizeAndIsStoredAsExpected)
{
    const ArtworkFile& file = GetParam();
    const QImage image(committedPath(file.path));
    ASSERT_FALSE(image.isNull()) << file.path;
    EXPECT_EQ(image.width(), file.width);
    EXPECT_EQ(image.height(), file.height);

    const QByteArray bytes = readCommitted(file.path);
    // PNG files stop after the size check; only bitmaps have their headers read.
    if (!QString(file.path).endsWith(".bmp"))
        return;
    // A complete bitmap file, uncompressed, 24 bits per pixel, rows from the bottom up.
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // 54 bytes are the 14-byte file header plus the 40-byte info header, so every header read
    // below stays inside the data.
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), "BM");
    // Bitmap header fields: file size at 2, pixel data offset at 10, info header size at 14, width
    // and height at 18 and 22, planes at 26, bits per pixel at 28 and compression at 30.
    EXPECT_EQ(qFromLittleEndian<quint32>(data + 2), quint32(bytes.size()));
    EXPECT_EQ(qFromLittleEndian<quint32>(data + 10), 54u);
    EXPECT_EQ(qFromLittleEndian<quint32>(data + 14), 40u);
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 18), file.width);
    EXPECT_EQ(qFromLittleEndian<qint32>(data + 22), file.height);
    EXPECT_EQ(qFromLittleEndian<quint16>(data + 26), 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(data + 28), 24);
    EXPECT_EQ(qFromLittleEndian<quint32>(data + 30), 0u);
    // Rows are padded to whole multiples of 4 bytes. A width of 101 gives 303 bytes, rounded up to
    // 304; a width of 15 gives 45, rounded up to 48.
    const int rowSize = (file.width * 3 + 3) / 4 * 4;
    // The pixel rows must end the file, with nothing after them.
    EXPECT_EQ(bytes.size(), 54 + rowSize * file.height);
}

TEST_P(ArtworkFileTest, IsEmbeddedUnderItsResourcePath)
{
    const ArtworkFile& file = GetParam();
    // The :/ prefix reads the resources built into the test binary, and the comparison is pixel by
    // pixel against the file on disk.
    const QImage embedded(QStringLiteral(":/") + file.path);
    ASSERT_FALSE(embedded.isNull()) << ":/" << file.path;
    EXPECT_EQ(embedded, QImage(committedPath(file.path)));
}

// Runs both tests once for each entry of ArtworkFiles.
INSTANTIATE_TEST_SUITE_P(Committed, ArtworkFileTest, testing::ValuesIn(ArtworkFiles));

TEST(MeterBody, KeyColourIsExactlyTheOutline)
{
    const QImage body = loadCommitted("form1/Image1.bmp");
    ASSERT_EQ(body.size(), QSize(BodyWidth, BodyHeight));
    EXPECT_EQ(body.pixel(0, BodyHeight - 1), White);
    int mismatches = 0;
    for (int y = 0; y < BodyHeight; ++y) {
        for (int x = 0; x < BodyWidth; ++x) {
            const bool white = body.pixel(x, y) == White;
            // Every mismatch is counted but only the first ten are reported. White must appear
            // exactly where IsOutlinePixel says, in both directions.
            if (white != IsOutlinePixel(x, y) && ++mismatches <= 10)
                ADD_FAILURE() << (white ? "white inside the body " : "outline not white ")
                              << where(x, y);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(MeterBody, GlassIsFlatWithALighterLowerEdge)
{
    const QImage body = loadCommitted("form1/Image1.bmp");
    const QRgb glass = qRgb(DisplayGlassColour[0], DisplayGlassColour[1], DisplayGlassColour[2]);
    // The scan reaches one pixel past the glass on the left, right and top, and down through the
    // edge rows, so glass colour that spills over is caught too.
    for (int y = DisplayGlass.top - 1; y <= DisplayGlassEdge.bottom; ++y) {
        for (int x = DisplayGlass.left - 1; x <= DisplayGlass.right + 1; ++x) {
            const QRgb pixel = body.pixel(x, y);
            const bool inside =
                x >= DisplayGlass.left && x <= DisplayGlass.right && y >= DisplayGlass.top;
            if (inside && y <= DisplayGlass.bottom) {
                ASSERT_EQ(pixel, glass) << where(x, y);
            } else if (inside) {
                ASSERT_GT(brightness(pixel), brightness(glass)) << "edge " << where(x, y);
                ASSERT_TRUE(qRed(pixel) >= qRed(glass) && qGreen(pixel) >= qGreen(glass) &&
                            qBlue(pixel) >= qBlue(glass))
                    << "edge " << where(x, y);
            } else {
                // The ring around the glass must not be glass colour, so the glass ends exactly at
                // its bounds.
                ASSERT_NE(pixel, glass) << "the glass reaches beyond its place " << where(x, y);
            }
        }
    }
}

// Every knob picture covers the body's own knob: what shows through a knob's corners
// is never darker than the plain face, while the body's knob itself is dark.
TEST(MeterBody, EveryKnobPictureHidesTheBodysKnob)
{
    const QImage body = loadCommitted("form1/Image1.bmp");
    const QRgb face = body.pixel(12, 122);
    // Beside the pointer, which the body's knob turns to V (120°).
    const int knobX = int(KnobCentreX + 12 * std::cos(std::numbers::pi / 6));
    const int knobY = int(KnobCentreY - 12 * std::sin(std::numbers::pi / 6));
    // Dark means under two thirds of the face's brightness.
    ASSERT_LT(brightness(body.pixel(knobX, knobY)), brightness(face) * 2 / 3)
        << "the body's knob should be dark " << where(knobX, knobY);
    for (const drawing::Range& range : drawing::RangeTable) {
        const QImage knob = loadCommitted(knobPath(range));
        for (int y = 0; y < KnobSize; ++y) {
            for (int x = 0; x < KnobSize; ++x) {
                // Only key-colour pixels let the body show through, so only those positions are
                // compared.
                if (knob.pixel(x, y) != KnobKey)
                    continue;
                // KnobBox.left and KnobBox.top place the knob picture on the body.
                const QRgb under = body.pixel(KnobBox.left + x, KnobBox.top + y);
                ASSERT_GE(brightness(under), brightness(face))
                    << range.pictureName << " lets the body's knob show "
                    << where(KnobBox.left + x, KnobBox.top + y);
            }
        }
    }
}

TEST(MeterBody, SwitchMarksShowBesideEveryKnobPicture)
{
    const QImage body = loadCommitted("form1/Image1.bmp");
    for (const Point& mark : SwitchMarks) {
        // Mark positions are fractional; flooring picks the pixel that contains the point.
        const int x = int(std::floor(mark.x));
        const int y = int(std::floor(mark.y));
        const QRgb dot = body.pixel(x, y);
        // Yellow here means red exceeds blue by more than 100.
        EXPECT_GT(qRed(dot), qBlue(dot) + 100) << "no yellow mark " << where(x, y);
        for (const drawing::Range& range : drawing::RangeTable) {
            const QImage knob = loadCommitted(knobPath(range));
            const QPoint inKnob(x - KnobBox.left, y - KnobBox.top);
            // A mark outside the picture's rectangle cannot be hidden by it, so only marks inside
            // are checked.
            if (knob.rect().contains(inKnob)) {
                EXPECT_EQ(knob.pixel(inKnob), KnobKey)
                    << range.pictureName << " hides the mark " << where(x, y);
            }
        }
    }
}

class KnobPictureTest : public testing::TestWithParam<drawing::Range> {};

TEST_P(KnobPictureTest, KeyColourExactlyOutsideTheDisc)
{
    // A pixel belongs to the disc when its centre lies within the knob's radius.
    const QImage knob = loadCommitted(knobPath(GetParam()));
    ASSERT_EQ(knob.size(), QSize(KnobSize, KnobSize));
    EXPECT_EQ(knob.pixel(0, KnobSize - 1), KnobKey);
    for (int y = 0; y < KnobSize; ++y) {
        for (int x = 0; x < KnobSize; ++x) {
            // Distance from the pixel's centre to the knob centre. With a centre of 24.5, pixel
            // (0, 0) lies about 34.6 away, well outside the disc.
            const bool outside = std::hypot(x - KnobCentre, y - KnobCentre) > KnobRadius;
            ASSERT_EQ(knob.pixel(x, y) == KnobKey, outside) << where(x, y);
        }
    }
}

TEST_P(KnobPictureTest, PointerBarPointsAtItsMark)
{
    const drawing::Range& range = GetParam();
    const QImage knob = loadCommitted(knobPath(range));

    // At least ten pixels must have exactly the highlight colour, and their mean must lie within 3
    // degrees of the range's pointer angle.
    const Centroid highlight = centroidOf(knob, [](QRgb p) { return p == Highlight; });
    ASSERT_GE(highlight.count, 10);
    EXPECT_LT(angleBetween(direction(highlight.x, highlight.y), range.pointerDegrees), 3.0);
    const double reach = std::hypot(highlight.x - KnobCentre, highlight.y - KnobCentre);
    // The highlight must sit at the outer end: more than 18 pixels out, yet inside the disc.
    EXPECT_GT(reach, 18.0);
    EXPECT_LT(reach, KnobRadius);

    // The bar runs through the centre and farther out at the pointing end.
    const Centroid bar = centroidOf(knob, [](QRgb p) {
        // Near-white pixels that are not key colour count as the bar, and at least 150 are
        // required.
        return p != KnobKey && qRed(p) >= 190 && qGreen(p) >= 190 && qBlue(p) >= 190;
    });
    ASSERT_GE(bar.count, 5 * 30);
    // The bar reaches farther at the pointing end, so its mean leans toward the pointer; a
    // 5-degree tolerance allows for the tail.
    EXPECT_LT(angleBetween(direction(bar.x, bar.y), range.pointerDegrees), 5.0);

    const double radians = range.pointerDegrees * std::numbers::pi / 180.0;
    // For 120 degrees, the point 18 pixels out is x = 24.5 - 9 = 15.5, rounded to 16, and y = 24.5
    // - 15.6 ≈ 8.9, rounded to 9. The pixel there must be dark.
    const int holeX = int(std::lround(KnobCentre + 18 * std::cos(radians)));
    const int holeY = int(std::lround(KnobCentre - 18 * std::sin(radians)));
    EXPECT_LT(brightness(knob.pixel(holeX, holeY)), 3 * 80) << "no hole " << where(holeX, holeY);
    // The point 10 pixels back through the centre must be bright, which shows the bar continues as
    // a tail.
    const int tailX = int(std::lround(KnobCentre - 10 * std::cos(radians)));
    const int tailY = int(std::lround(KnobCentre + 10 * std::sin(radians)));
    EXPECT_GT(brightness(knob.pixel(tailX, tailY)), 3 * 180) << "no tail " << where(tailX, tailY);
}

INSTANTIATE_TEST_SUITE_P(RangeTable, KnobPictureTest, testing::ValuesIn(drawing::RangeTable),
                         [](const testing::TestParamInfo<drawing::Range>& info) {
                             return std::string(info.param.pictureName);
                         });

TEST(InitialKnob, IsTheVoltPictureWithTenWhiteHighlightPixels)
{
    const QImage volt = loadCommitted("bitmaps/VOLT.bmp");
    const QImage initial = loadCommitted("form1/Knopf.bmp");
    ASSERT_EQ(initial.size(), volt.size());
    EXPECT_EQ(initial.pixel(0, KnobSize - 1), KnobKey);
    // The initial knob is compared with the volt picture, whose pointer is taken to be at 120
    // degrees.
    const double radians = 120 * std::numbers::pi / 180.0;
    int differences = 0;
    for (int y = 0; y < KnobSize; ++y) {
        for (int x = 0; x < KnobSize; ++x) {
            if (initial.pixel(x, y) == volt.pixel(x, y))
                continue;
            ++differences;
            EXPECT_EQ(initial.pixel(x, y), White) << where(x, y);
            EXPECT_EQ(volt.pixel(x, y), Highlight) << where(x, y);
            // Projection of the pixel onto the pointer direction, with y flipped; more than 18
            // places it at the outer end.
            const double along =
                (x - KnobCentre) * std::cos(radians) - (y - KnobCentre) * std::sin(radians);
            EXPECT_GT(along, 18.0) << "not at the pointing end " << where(x, y);
        }
    }
    // Exactly ten pixels differ, each white in place of the highlight.
    EXPECT_EQ(differences, 10);
}

TEST(ClipboardGlyph, WhiteMarginAroundTheBoard)
{
    const QImage glyph = loadCommitted("form1/Button1.bmp");
    ASSERT_EQ(glyph.size(), QSize(15, 16));
    EXPECT_EQ(glyph.pixel(0, 15), White);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(glyph.pixel(0, y), White) << where(0, y);
        EXPECT_EQ(glyph.pixel(14, y), White) << where(14, y);
        if (y > 0) {
            // From the second row down, columns 1 and 13 next to the margin must already be board.
            EXPECT_NE(glyph.pixel(1, y), White) << "no board beside the margin " << where(1, y);
            EXPECT_NE(glyph.pixel(13, y), White) << "no board beside the margin " << where(13, y);
        }
    }
    // Beside the clip the top row is margin; the clip itself is grey metal.
    EXPECT_EQ(glyph.pixel(1, 0), White);
    EXPECT_EQ(glyph.pixel(13, 0), White);
    const QRgb clip = glyph.pixel(7, 0);
    EXPECT_NE(clip, White);
    // Grey means red and blue within 24 of each other.
    EXPECT_LE(std::abs(qRed(clip) - qBlue(clip)), 24) << "the clip should be grey";
    // The sheet is very light grey inside its white frame.
    const QRgb sheet = glyph.pixel(7, 4);
    EXPECT_NE(sheet, White);
    EXPECT_GT(brightness(sheet), 3 * 220);
    // (3, 8) lies in the sheet's white frame.
    EXPECT_EQ(glyph.pixel(3, 8), White);
}

TEST(MakerLogo, LetteringOnTheLightGreyKey)
{
    const QImage logo = loadCommitted("about/Image1.bmp");
    ASSERT_EQ(logo.size(), QSize(250, 46));
    // Two opposite corners must be exactly the light grey key.
    const QRgb key = qRgb(240, 240, 240);
    EXPECT_EQ(logo.pixel(0, 45), key);
    EXPECT_EQ(logo.pixel(249, 0), key);
    int ink = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x)
            ink += brightness(logo.pixel(x, y)) < 3 * 128;
    }
    // More than a tenth of 250 * 46 = 11500 pixels, that is over 1150, must be ink.
    EXPECT_GT(ink, 250 * 46 / 10) << "the lettering is missing or faint";
}

TEST(ProgramIcon, SmallIconHasOneBitTransparency)
{
    const QImage icon = QImage(committedPath("icons/quorvel-32.png"));
    ASSERT_TRUE(icon.hasAlphaChannel());
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    int transparent = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            // Alpha may only be 0 or 255.
            ASSERT_TRUE(alpha == 0 || alpha == 255) << "alpha " << alpha << ' ' << where(x, y);
            transparent += alpha == 0;
        }
    }
    // With integer division, between 102 and 512 of the 1024 pixels must be transparent.
    EXPECT_GT(transparent, 32 * 32 / 10);
    EXPECT_LT(transparent, 32 * 32 / 2);
}

TEST(ProgramIcon, LargerIconsAreSmoothAndSeeThroughAroundTheMeter)
{
    for (const char* path :
         {"icons/quorvel-48.png", "icons/quorvel-128.png", "icons/quorvel-256.png"}) {
        const QImage icon = QImage(committedPath(path)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull()) << path;
        // The top-left corner must be fully transparent, and a point a third across and halfway
        // down fully opaque.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << path;
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 3, icon.height() / 2)), 255) << path;
        bool partial = false;
        // The scan stops at the first partly transparent pixel, since one is enough to show
        // smoothed edges.
        for (int y = 0; y < icon.height() && !partial; ++y) {
            for (int x = 0; x < icon.width() && !partial; ++x) {
                const int alpha = qAlpha(icon.pixel(x, y));
                partial = alpha > 0 && alpha < 255;
            }
        }
        EXPECT_TRUE(partial) << path << " has hard edges";
    }
}

} // namespace
