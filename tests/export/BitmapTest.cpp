/*
 * Checks a pixel buffer that stores three bytes per pixel in rows padded to a multiple of four
 * bytes. Construction and setSize fill the buffer with white, and a failed resize leaves the
 * picture as it was. Equality compares only pixel bytes, never padding, and forOverwrite gives the
 * same layout with only the padding defined.
 */
#include "export/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

using exporting::Bitmap;

TEST(Bitmap, NewSizeIsWhiteWithRowsPaddedToFourBytes)
{
    Bitmap bitmap(5, 3);
    EXPECT_EQ(bitmap.width(), 5);
    EXPECT_EQ(bitmap.height(), 3);
    // Five pixels take 15 bytes, rounded up to a pitch of 16. Pixel (2, 1) then starts at 16 + 2 ×
    // 3.
    EXPECT_EQ(bitmap.pitch(), 16);
    EXPECT_EQ(bitmap.pixel(2, 1) - bitmap.data(), 16 + 6);
    EXPECT_TRUE(std::all_of(bitmap.data(), bitmap.data() + 3 * 16,
                            [](std::uint8_t b) { return b == 0xFF; }));

    bitmap.pixel(4, 2)[0] = 0;
    // Resizing refills the whole buffer with white, wiping the zero written just before.
    bitmap.setSize(4, 1);
    EXPECT_EQ(bitmap.pitch(), 12);
    EXPECT_TRUE(
        std::all_of(bitmap.data(), bitmap.data() + 12, [](std::uint8_t b) { return b == 0xFF; }));

    // A zero width makes the picture empty but keeps the given height.
    bitmap.setSize(0, 7);
    EXPECT_TRUE(bitmap.isEmpty());
    EXPECT_EQ(bitmap.height(), 7);
}

TEST(Bitmap, BadSizeKeepsThePicture)
{
    Bitmap bitmap(2, 2);
    bitmap.pixel(1, 1)[2] = 7;
    const Bitmap before = bitmap;
    EXPECT_THROW(bitmap.setSize(-1, 2), std::invalid_argument);
    // A huge size throws bad_alloc instead of wrapping around, and the pixel written before
    // survives both failures.
    EXPECT_THROW(bitmap.setSize(0x7FFFFFFF, 0x7FFFFFFF), std::bad_alloc);
    EXPECT_EQ(bitmap, before);
    EXPECT_THROW(Bitmap(3, -3), std::invalid_argument);
}

TEST(Bitmap, EqualityComparesPixelsNotPadding)
{
    Bitmap a(1, 2);
    Bitmap b(1, 2);
    // With width 1 a row has 3 pixel bytes and 1 padding byte, so byte 3 is row 0's padding.
    a.data()[3] = 0; // padding of row 0
    EXPECT_EQ(a, b);
    a.pixel(0, 1)[1] = 0;
    EXPECT_NE(a, b);
    // Two pictures with the same number of pixels but different shapes are unequal.
    EXPECT_NE(Bitmap(1, 2), Bitmap(2, 1));
}

// A picture made for overwriting has its size and layout; only the padding is defined (white).
TEST(Bitmap, ForOverwriteHasTheSizeAndWhitePadding)
{
    const Bitmap bitmap = Bitmap::forOverwrite(5, 3);
    EXPECT_EQ(bitmap.width(), 5);
    EXPECT_EQ(bitmap.height(), 3);
    EXPECT_EQ(bitmap.pitch(), 16);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(bitmap.pixel(0, y)[15], 0xFF) << y;
    EXPECT_TRUE(Bitmap::forOverwrite(0, 4).isEmpty());
    EXPECT_THROW(Bitmap::forOverwrite(-1, 2), std::invalid_argument);
    EXPECT_THROW(Bitmap::forOverwrite(0x7FFFFFFF, 0x7FFFFFFF), std::bad_alloc);
}
