/*
 * Checks the export code's bitmap stretching against the plain algorithm in ReferenceResampler.h.
 * Small helpers build random or one-colour bitmaps, compare pixels and name instruction sets for
 * messages. ExpectPlainResult computes the reference result once, then runs detail::DoStretch with
 * each instruction set the processor supports and demands equal bytes. The public StretchBitmap is
 * tested for sizes, zero sizes, the case of no contributors and bad arguments, which must throw
 * and leave the bitmap as it was. DoStretch is tested directly for in-place use, unusual filters,
 * random sizes and radii, and tall pictures. Each test seeds its own std::mt19937, so a failing
 * case repeats on every run.
 */
#include "export/Resampler.h"
#include "export/InstructionSet.h"

#include "ReferenceResampler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

using namespace exporting;

namespace {

using Pixel = std::array<std::uint8_t, 3>;

// Treats each row as 3 * width consecutive bytes starting at pixel(0, y) and fills them all with
// uniform random values.
Bitmap Noise(int width, int height, std::mt19937& random)
{
    Bitmap bitmap(width, height);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3 * width; ++x)
            bitmap.pixel(0, y)[x] = static_cast<std::uint8_t>(byte(random));
    return bitmap;
}

Bitmap Plain(int width, int height, Pixel colour)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy(colour.begin(), colour.end(), bitmap.pixel(x, y));
    return bitmap;
}

// Returns false at the first pixel that differs; a bitmap with no pixels gives true.
bool AllPixelsAre(const Bitmap& bitmap, Pixel colour)
{
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (!std::equal(colour.begin(), colour.end(), bitmap.pixel(x, y)))
                return false;
    return true;
}

const char* NameOf(detail::InstructionSet set)
{
    switch (set) {
    case detail::InstructionSet::Portable:
        return "portable";
    case detail::InstructionSet::Sse2:
        return "SSE2";
    case detail::InstructionSet::Avx2:
        return "AVX2";
    }
    // Reached only for a value outside the three named cases.
    return "?";
}

// The result of every pass code this processor runs, checked against the plain algorithm.
void ExpectPlainResult(const Filter& filter, float radius, const Bitmap& source, int width,
                       int height, const reference::KernelFunction& kernel)
{
    // Computed once and shared by every instruction set checked below.
    const Bitmap expected = reference::Stretch(source, width, height, kernel, radius);
    for (const auto set : {detail::InstructionSet::Portable, detail::InstructionSet::Sse2,
                           detail::InstructionSet::Avx2}) {
        // On a processor without AVX2, for example, only the portable and SSE2 code is compared.
        if (!detail::Supports(set))
            continue;
        // A fresh target for each set, so no bytes from an earlier run can make a later one pass.
        Bitmap target(width, height);
        detail::DoStretch(filter, radius, source, target, set);
        // ASSERT ends this helper at the first mismatch; callers that loop check HasFatalFailure
        // to stop too.
        ASSERT_EQ(target, expected)
            << filter.name << " radius " << radius << ", " << source.width() << "x"
            << source.height() << " -> " << width << "x" << height << " (" << NameOf(set) << ")";
    }
}

} // namespace

TEST(StretchBitmap, TheExportsEqualThePlainAlgorithm)
{
    std::mt19937 random(1);
    const Bitmap meter = Noise(101, 197, random);
    for (const auto& [width, height] : {std::pair{76, 148}, std::pair{50, 98}}) {
        // StretchBitmap resizes the bitmap it is given, so each size starts from a copy of the
        // same source.
        Bitmap bitmap = meter;
        // Radius 0 is expected to give the same bytes as the reference with kernel number 5 and
        // radius 3.
        StretchBitmap(width, height, FilterNumber::Lanczos3, 0, bitmap);
        EXPECT_EQ(bitmap, reference::Stretch(meter, width, height, reference::Kernel(5), 3));
    }
}

// With equal sizes each destination pixel sits on a source pixel, and a kernel that is 0 at every
// nonzero integer leaves only the weight at offset 0, so each pixel comes back unchanged.
TEST(StretchBitmap, SameSizeKeepsThePictureWithFiltersThatVanishAtIntegers)
{
    std::mt19937 random(2);
    const Bitmap picture = Noise(23, 17, random);
    for (const auto filter : {FilterNumber::Lanczos3, FilterNumber::Box, FilterNumber::Triangle,
                              FilterNumber::Hermite}) {
        Bitmap bitmap = picture;
        StretchBitmap(23, 17, filter, 0, bitmap);
        EXPECT_EQ(bitmap, picture) << FilterFor(filter).name;
    }
}

TEST(StretchBitmap, OneColourStaysOneColourAtAnySize)
{
    struct Sizes {
        int sourceWidth, sourceHeight, width, height;
    };
    // Covers shrinking, enlarging, a 1x1 source, a size that shrinks one axis while it enlarges
    // the other, and a near-equal width.
    const std::vector<Sizes> sizes{
        {101, 197, 76, 148}, {101, 197, 50, 98}, {10, 10, 37, 3},
        {1, 1, 9, 4},        {7, 1, 1, 7},       {300, 2, 299, 5},
    };
    const Pixel colour{17, 200, 99};
    for (const Sizes& s : sizes) {
        for (const Filter& filter : Filters) {
            Bitmap bitmap = Plain(s.sourceWidth, s.sourceHeight, colour);
            StretchBitmap(s.width, s.height, filter.number, 0, bitmap);
            EXPECT_EQ(bitmap.width(), s.width);
            EXPECT_EQ(bitmap.height(), s.height);
            EXPECT_TRUE(AllPixelsAre(bitmap, colour))
                << filter.name << " " << s.sourceWidth << "x" << s.sourceHeight << " -> " << s.width
                << "x" << s.height;
        }
    }
}

// Shrinking 1000 pixels to 2 (scale 1/999) rounds every weight to 0.
TEST(StretchBitmap, NoContributorsGiveBlack)
{
    for (const Filter& filter : Filters) {
        // The colour is not black, so black output can only come from having no contributors.
        Bitmap bitmap = Plain(1000, 10, {200, 100, 50});
        StretchBitmap(2, 10, filter.number, 0, bitmap);
        EXPECT_TRUE(AllPixelsAre(bitmap, {0, 0, 0})) << filter.name;
    }
}

TEST(StretchBitmap, SizesOfZero)
{
    struct Case {
        int sourceWidth, sourceHeight, width, height;
        bool white;
    };
    // A target of 0 in either direction gives an empty bitmap; a source of 0 in either direction
    // with a nonzero target is expected to give white at the target size.
    const std::vector<Case> cases{
        {10, 10, 0, 5, false}, {10, 10, 5, 0, false}, {10, 10, 0, 0, false},
        {0, 10, 4, 3, true},   {10, 0, 4, 3, true},   {0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Bitmap bitmap = Plain(c.sourceWidth, c.sourceHeight, {1, 2, 3});
        StretchBitmap(c.width, c.height, FilterNumber::Lanczos3, 0, bitmap);
        EXPECT_EQ(bitmap.width(), c.width);
        EXPECT_EQ(bitmap.height(), c.height);
        if (c.white)
            EXPECT_TRUE(AllPixelsAre(bitmap, {255, 255, 255}));
        else
            EXPECT_TRUE(bitmap.isEmpty());
    }
}

TEST(StretchBitmap, BadArgumentsKeepThePicture)
{
    std::mt19937 random(3);
    const Bitmap picture = Noise(9, 8, random);
    struct Case {
        const char* what;
        int width, height, filter;
        float radius;
    };
    // Filter numbers 7 and -1 lie outside the valid ones; the other cases use filter 5 with a
    // radius that is negative, NaN or infinite, or a negative size.
    const std::vector<Case> cases{
        {"filter 7", 4, 4, 7, 0},
        {"filter -1", 4, 4, -1, 0},
        {"negative radius", 4, 4, 5, -1},
        {"radius not a number", 4, 4, 5, std::numeric_limits<float>::quiet_NaN()},
        {"infinite radius", 4, 4, 5, std::numeric_limits<float>::infinity()},
        {"negative width", -4, 4, 5, 0},
        {"negative height", 4, -4, 5, 0},
    };
    for (const Case& c : cases) {
        Bitmap bitmap = picture;
        EXPECT_THROW(StretchBitmap(c.width, c.height, FilterNumber(c.filter), c.radius, bitmap),
                     std::invalid_argument)
            << c.what;
        // The throw must come before any change, so the bitmap still equals the original.
        EXPECT_EQ(bitmap, picture) << c.what;
    }
}

TEST(DoStretch, SourceAndTargetMayBeOneBitmap)
{
    std::mt19937 random(4);
    Bitmap bitmap = Noise(31, 12, random);
    // The reference is taken before the call, while the bitmap still holds the source.
    const Bitmap expected = reference::Stretch(bitmap, 31, 12, reference::Kernel(3), 1.5f);
    DoStretch(Filters[3], 1.5f, bitmap, bitmap);
    EXPECT_EQ(bitmap, expected);
}

// Weights beyond 16 bits and totals of 0 with contributors are left to MixContributors.
TEST(DoStretch, EntriesOutsideTheFastRangeGiveThePlainResult)
{
    // huge gives weight 200 inside |x| < 1; odd is antisymmetric, so for a pixel on a source pixel
    // the offsets -1, 0 and 1 weigh -1, 0 and 1 and the total is 0.
    const auto huge = [](float x) { return std::fabs(x) < 1 ? 200.0f : 0.0f; };
    const auto odd = [](float x) { return std::fabs(x) < 1.5f ? x : 0.0f; };
    // The filter number only labels the filter; the kernel and radius used are the lambdas given
    // here.
    const Filter hugeFilter{FilterNumber::Box, "huge", huge, 1};
    const Filter oddFilter{FilterNumber::Box, "odd", odd, 1.5f};
    std::mt19937 random(5);
    const Bitmap picture = Noise(17, 13, random);
    // Equal size, enlarging and shrinking.
    for (const auto& [width, height] : {std::pair{17, 13}, std::pair{40, 30}, std::pair{9, 5}}) {
        ExpectPlainResult(hugeFilter, 1, picture, width, height, huge);
        ExpectPlainResult(oddFilter, 1.5f, picture, width, height, odd);
    }
}

// Sizes 0 to 300 in both directions, every filter, default, small and wide radii, both pass
// codes, against the plain algorithm byte for byte.
TEST(DoStretch, RandomPicturesEqualThePlainAlgorithm)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> small(0, 24);
    std::uniform_int_distribution<int> large(0, 300);
    std::uniform_real_distribution<float> smallRadius(0.05f, 1);
    std::uniform_real_distribution<float> wideRadius(1, 2.5f);
    for (int round = 0; round < 350; ++round) {
        // At most one of the four dimensions has (round + dimension) % 5 == 0, so in four rounds
        // of five one size comes from 0..300 and the others from 0..24, 0 included.
        const auto length = [&](int dimension) {
            return (round + dimension) % 5 == 0 ? large(random) : small(random);
        };
        const int sourceWidth = length(0), sourceHeight = length(1);
        const int width = length(2), height = length(3);
        // round % FilterCount steps through every filter in turn.
        const int number = round % FilterCount;
        const Filter& filter = Filters[static_cast<std::size_t>(number)];
        // round % 3 chooses the filter's own radius (0), a radius scaled by 0.05..1 (1) or by
        // 1..2.5 (2).
        float radius = filter.radius;
        if (round % 3 == 1)
            radius *= smallRadius(random);
        else if (round % 3 == 2)
            radius *= wideRadius(random);
        const Bitmap source = Noise(sourceWidth, sourceHeight, random);
        ExpectPlainResult(filter, radius, source, width, height, reference::Kernel(number));
        // Stops after the first fatal mismatch, so one fault does not repeat through all 350
        // rounds.
        if (HasFatalFailure())
            return;
    }
}

// The second pass reads the work rows from a small ring that the first pass fills band by band.
// Tall pictures need many bands; the first and last bands read rows reflected at the top and
// bottom edges, enlarging makes one or two new rows per destination row, strong shrinking with a
// small radius skips rows that no destination row reads, and odd heights leave a single row for
// the code that makes two at a time.
TEST(DoStretch, TallPicturesInBandsEqualThePlainAlgorithm)
{
    struct Sizes {
        int sourceWidth, sourceHeight, width, height;
    };
    // Shrinking by about 3, enlarging by about 2.8, shrinking 1000 to 37, an odd target height and
    // a target one row taller than the source.
    const std::vector<Sizes> sizes{
        {5, 901, 4, 300}, {6, 251, 7, 700}, {4, 1000, 3, 37}, {3, 640, 9, 639}, {7, 333, 2, 334},
    };
    std::mt19937 random(6);
    for (const Sizes& s : sizes) {
        const Bitmap source = Noise(s.sourceWidth, s.sourceHeight, random);
        for (const Filter& filter : Filters) {
            for (const float factor : {1.0f, 0.3f, 1.7f}) {
                ExpectPlainResult(filter, filter.radius * factor, source, s.width, s.height,
                                  reference::Kernel(static_cast<int>(filter.number)));
                if (HasFatalFailure())
                    return;
            }
        }
    }
}
