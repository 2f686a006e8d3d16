/*
 * Tests the copy button and the clean-up sets it paints over a shrunk copy. pixelsOf expands a
 * set's rectangles into single pixels, and expectRegions counts those pixels region by region
 * against the design. The CopyButton fixture sets size and background, clicks Button1 and compares
 * the clipboard image with the part of the window the picture covers. A full-size copy must equal
 * that picture. A 75% or 50% copy must equal a Lanczos3 resample of it, with exactly the set's
 * pixels replaced by the background colour.
 */
#include "MeterWindowFixture.h"
#include "export/BitmapImage.h"
#include "export/CleanupSets.h"
#include "export/Resampler.h"
#include "platform/ComboBox.h"
#include "platform/Picture.h"
#include "platform/RadioButton.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <set>

namespace {

// These are the colours a clean-up set is painted in: RadioButton4 selects White and RadioButton5
// selects Pink.
constexpr QRgb White = qRgb(255, 255, 255), Pink = qRgb(255, 0, 255);

// Both sides of each image comparison pass through here, so the two images are compared in one
// pixel format.
QImage rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the copy button put on the clipboard.
QImage copied()
{
    return rgb32(QGuiApplication::clipboard()->image());
}

// Area bounds are inclusive on every side, so the area from (0,0) to (75,2) yields 76 × 3 = 228
// pixels. Storing pixels in a set counts an overlap between areas only once.
std::set<std::pair<int, int>> pixelsOf(const exporting::CleanupSet& set)
{
    std::set<std::pair<int, int>> pixels;
    for (const auto& area : set.areas) {
        for (int x = area.left; x <= area.right; ++x) {
            for (int y = area.top; y <= area.bottom; ++y)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

// The expected shrunk image is built through the same exporting Bitmap path and Lanczos3 filter,
// which lets ShrunkCopy demand exact pixel equality.
QImage lanczos(const QImage& picture, int width, int height)
{
    exporting::Bitmap bitmap = exporting::ToBitmap(picture);
    exporting::StretchBitmap(width, height, exporting::FilterNumber::Lanczos3, 0, bitmap);
    return rgb32(exporting::ToImage(bitmap));
}

// The clean-up sets as the design describes them, region by region, independent of the
// production table: how many pixels each region paints and the first and last rows it
// paints (-1 when none).
struct Region {
    const char* name;
    // A QRect built from two corner points includes both of them, so QPoint(0,3) to QPoint(0,147)
    // spans 145 rows.
    QRect area;
    int count;
    int firstRow, lastRow;
};

// The total is checked apart from the regions, because regions overlap: each lead lies inside the
// strip below the body. A painted pixel outside every region still changes the total.
void expectRegions(const exporting::CleanupSet& set, const std::vector<Region>& regions, int total)
{
    const auto painted = pixelsOf(set);
    EXPECT_EQ(int(painted.size()), total);
    for (const Region& region : regions) {
        int count = 0, first = -1, last = -1;
        for (const auto& [x, y] : painted) {
            if (!region.area.contains(x, y))
                continue;
            ++count;
            // Painted pixels are ordered by x and then by y, so the first hit need not be the
            // smallest row. That is why the minimum is taken, with -1 kept as the mark for a
            // region with no hits.
            first = first < 0 ? y : std::min(first, y);
            last = std::max(last, y);
        }
        EXPECT_EQ(count, region.count) << region.name;
        EXPECT_EQ(first, region.firstRow) << region.name;
        EXPECT_EQ(last, region.lastRow) << region.name;
    }
}

TEST(CleanupSets, ThreeQuarterSetPaintsTheDesignedRegions)
{
    // The strip below the body spans columns 1 to 74, which is 74 columns. Leaving out the black
    // lead (38-39) and the red lead (57-58) gives 70 = 37 + 17 + 16 painted columns per row, over
    // 16 rows. The total is 228 + 290 + 11 + 10 + 16 + 11 + 1120 = 1686. The corners are not
    // mirror images: the left top corner reaches row 7, the right only row 6.
    ASSERT_EQ(exporting::Cleanup75().width, 76);
    ASSERT_EQ(exporting::Cleanup75().height, 148);
    expectRegions(exporting::Cleanup75(),
                  {{"top rows", QRect(QPoint(0, 0), QPoint(75, 2)), 3 * 76, 0, 2},
                   {"left edge", QRect(QPoint(0, 3), QPoint(0, 147)), 145, 3, 147},
                   {"right edge", QRect(QPoint(75, 3), QPoint(75, 147)), 145, 3, 147},
                   {"top-left corner", QRect(QPoint(1, 3), QPoint(37, 7)), 4 + 3 + 2 + 1 + 1, 3, 7},
                   {"top-right corner", QRect(QPoint(38, 3), QPoint(74, 7)), 4 + 3 + 2 + 1, 3, 6},
                   {"meter body", QRect(QPoint(1, 8), QPoint(74, 125)), 0, -1, -1},
                   {"bottom-left corner", QRect(QPoint(1, 126), QPoint(37, 131)),
                    1 + 1 + 2 + 3 + 4 + 5, 126, 131},
                   {"bottom-right corner", QRect(QPoint(38, 126), QPoint(74, 131)),
                    1 + 1 + 2 + 3 + 4, 127, 131},
                   {"strip below the body", QRect(QPoint(1, 132), QPoint(74, 147)),
                    16 * (37 + 17 + 16), 132, 147},
                   {"black lead", QRect(QPoint(38, 132), QPoint(39, 147)), 0, -1, -1},
                   {"red lead", QRect(QPoint(57, 132), QPoint(58, 147)), 0, -1, -1}},
                  3 * 76 + 2 * 145 + 11 + 10 + 16 + 11 + 16 * 70);
}

TEST(CleanupSets, HalfSetPaintsTheDesignedRegions)
{
    // At half size the strip spans columns 1 to 48. Leaving out the single lead columns 25 and 37
    // gives 46 = 24 + 11 + 11 per row, over 11 rows. The total is 100 + 192 + 12 + 506 = 810.
    ASSERT_EQ(exporting::Cleanup50().width, 50);
    ASSERT_EQ(exporting::Cleanup50().height, 98);
    expectRegions(exporting::Cleanup50(),
                  {{"top rows", QRect(QPoint(0, 0), QPoint(49, 1)), 2 * 50, 0, 1},
                   {"left edge", QRect(QPoint(0, 2), QPoint(0, 97)), 96, 2, 97},
                   {"right edge", QRect(QPoint(49, 2), QPoint(49, 97)), 96, 2, 97},
                   {"top-left corner", QRect(QPoint(1, 2), QPoint(24, 3)), 2 + 1, 2, 3},
                   {"top-right corner", QRect(QPoint(25, 2), QPoint(48, 3)), 2 + 1, 2, 3},
                   {"meter body", QRect(QPoint(1, 4), QPoint(48, 84)), 0, -1, -1},
                   {"bottom-left corner", QRect(QPoint(1, 85), QPoint(24, 86)), 1 + 2, 85, 86},
                   {"bottom-right corner", QRect(QPoint(25, 85), QPoint(48, 86)), 1 + 2, 85, 86},
                   {"strip below the body", QRect(QPoint(1, 87), QPoint(48, 97)),
                    11 * (24 + 11 + 11), 87, 97},
                   {"black lead", QRect(QPoint(25, 87), QPoint(25, 97)), 0, -1, -1},
                   {"red lead", QRect(QPoint(37, 87), QPoint(37, 97)), 0, -1, -1}},
                  2 * 50 + 2 * 96 + 3 + 3 + 3 + 3 + 11 * 46);
}

class CopyButton : public MeterWindow {
protected:
    void click() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    // Checks the given size button, then either RadioButton5 (pink) or RadioButton4 (white).
    void choose(platform::RadioButton* size, bool pink)
    {
        size->setChecked(true);
        (pink ? form->RadioButton5 : form->RadioButton4)->setChecked(true);
    }
    // The expected picture is the window grab cut to Image1's geometry.
    QImage shownPicture() { return grabClient().copy(form->Image1->geometry()); }
};

TEST_F(CopyButton, FullSizeCopyIsExactlyThePictureTheWindowShows)
{
    const struct {
        const char* reading;
        int range;
        bool pink;
    } cases[] = {{"0.0000", -1, false}, {"-1.999", 7, true}, {"OL", 0, false}, {"", 4, true}};
    for (const auto& c : cases) {
        form->Edit1->setText(QString::fromUtf8(c.reading));
        if (c.range >= 0)
            form->ComboBox1->setCurrentIndex(c.range);
        choose(form->RadioButton1, c.pink);
        click();
        const QImage picture = copied();
        // A full-size copy is 101 × 197 pixels, the size the shrunk sets are measured against.
        EXPECT_EQ(picture.size(), QSize(101, 197));
        EXPECT_EQ(picture, shownPicture()) << c.reading;
    }
    // With no size chosen the copy is the full size too.
    form->RadioButton1->setChecked(false);
    click();
    EXPECT_EQ(copied(), shownPicture());
    // No copy in this test may report an error.
    EXPECT_TRUE(errors.empty());
}

struct ShrunkCase {
    const char* name;
    bool half;
    bool pink;
};

class ShrunkCopy : public CopyButton, public ::testing::WithParamInterface<ShrunkCase> {};

TEST_P(ShrunkCopy, IsTheResampledPictureWithExactlyTheCleanUpSetPainted)
{
    const ShrunkCase& c = GetParam();
    // RadioButton3 selects the 50% set (50 × 98) and RadioButton2 the 75% set (76 × 148).
    const exporting::CleanupSet& set = c.half ? exporting::Cleanup50() : exporting::Cleanup75();
    const QRgb paint = c.pink ? Pink : White;
    form->Edit1->setText(QStringLiteral("12.34"));
    choose(c.half ? form->RadioButton3 : form->RadioButton2, c.pink);
    // The shown picture is captured before the click; resampling it gives the expected copy.
    const QImage full = shownPicture();
    click();

    const QImage picture = copied();
    ASSERT_EQ(picture.size(), QSize(set.width, set.height));
    const QImage resampled = lanczos(full, set.width, set.height);
    const auto painted = pixelsOf(set);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Every pixel must be the background colour if the set paints it, and otherwise
            // exactly the resampled pixel. The assertion stops at the first mismatch.
            const QRgb expected = painted.count({x, y}) ? paint : resampled.pixel(x, y);
            ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
        }
    }

    // Pixels named as painted or left alone.
    const std::vector<std::pair<QPoint, bool>> samples =
        c.half ? std::vector<std::pair<QPoint, bool>>{{{24, 90}, true},  {{26, 90}, true},
                                                      {{36, 90}, true},  {{38, 90}, true},
                                                      {{25, 90}, false}, {{37, 90}, false},
                                                      {{1, 3}, true},    {{2, 3}, false}}
               : std::vector<std::pair<QPoint, bool>>{
                     {{37, 140}, true}, {{40, 140}, true}, {{38, 140}, false}, {{39, 140}, false},
                     {{1, 7}, true},    {{74, 7}, false},  {{1, 126}, true},   {{74, 126}, false},
                     {{5, 131}, true},  {{6, 131}, false}};
    for (const auto& [point, isPainted] : samples) {
        EXPECT_EQ(painted.count({point.x(), point.y()}) == 1, isPainted)
            << point.x() << "," << point.y();
        if (isPainted) {
            EXPECT_EQ(picture.pixel(point), paint);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrunkCopy,
                         ::testing::Values(ShrunkCase{"ThreeQuartersWhite", false, false},
                                           ShrunkCase{"ThreeQuartersPink", false, true},
                                           ShrunkCase{"HalfWhite", true, false},
                                           ShrunkCase{"HalfPink", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyButton, PaintingColourFollowsThePinkButtonAtTheMomentOfTheClick)
{
    choose(form->RadioButton2, true);
    click();
    // Pixel (0,0) lies in the top rows, which every set paints, so it shows the paint colour
    // directly.
    EXPECT_EQ(copied().pixel(0, 0), Pink);
    form->RadioButton5->setChecked(false); // neither background checked: white
    click();
    EXPECT_EQ(copied().pixel(0, 0), White);
}

TEST_F(CopyButton, RepeatedClicksGiveTheSamePictureAndReplaceTheClipboard)
{
    choose(form->RadioButton3, false);
    // Text is put on the clipboard first, so the check below proves that a copy replaces
    // everything the clipboard held.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier text"));
    click();
    const QImage first = copied();
    click();
    EXPECT_EQ(copied(), first);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    EXPECT_FALSE(data->hasText()) << "nothing of what the clipboard held before";
}

TEST_F(CopyButton, CopyIgnoresWhatCoversTheWindow)
{
    // A frameless green window is laid over a 60 × 60 area of the form. The copy must still equal
    // the one made before the cover appeared.
    QWidget cover;
    cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    cover.setGeometry(QRect(form->mapToGlobal(QPoint(20, 20)), QSize(60, 60)));
    cover.setStyleSheet(QStringLiteral("background: green"));
    // The comma operator clicks and then reads the clipboard, both before the cover is shown.
    const QImage uncovered = (click(), copied());
    cover.show();
    // The short wait lets the cover be shown and painted before the second copy.
    QTest::qWait(20);
    click();
    EXPECT_EQ(copied(), uncovered);
}

} // namespace
