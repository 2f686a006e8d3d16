/*
 * Holds a 24-bit picture in one owned byte block of pitch × height bytes. Both sizing constructors
 * and setSize go through replace, which checks the size, allocates, optionally whitens, and only
 * then swaps in the new members, so a throw leaves the old picture untouched.
 */
#include "export/Bitmap.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace exporting {

Bitmap::Bitmap(int width, int height)
{
    replace(width, height, true);
}

Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_), height_(other.height_), pitch_(other.pitch_),
      bytes_(new std::uint8_t[other.byteCount()])
{
    std::copy_n(other.data(), byteCount(), data());
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    // Copies into a temporary and move-assigns it, so the old pixels are released only after the
    // copy has succeeded.
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pitch_(std::exchange(other.pitch_, 0)), bytes_(std::move(other.bytes_))
{
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pitch_ = std::exchange(other.pitch_, 0);
    bytes_ = std::move(other.bytes_);
    return *this;
}

Bitmap Bitmap::forOverwrite(int width, int height)
{
    Bitmap bitmap;
    bitmap.replace(width, height, false);
    return bitmap;
}

std::ptrdiff_t Bitmap::pitchFor(int width)
{
    // Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15, and (15 + 3) & ~3 =
    // 16.
    return (3 * std::ptrdiff_t{width} + 3) & ~std::ptrdiff_t{3};
}

void Bitmap::setSize(int width, int height)
{
    replace(width, height, true);
}

void Bitmap::replace(int width, int height, bool white)
{
    if (width < 0 || height < 0)
        throw std::invalid_argument("Bitmap size must not be negative");
    const std::ptrdiff_t pitch = pitchFor(width);
    // Rejects sizes whose byte count would overflow ptrdiff_t, reporting them as a failed
    // allocation.
    if (height > 0 && pitch > std::numeric_limits<std::ptrdiff_t>::max() / height)
        throw std::bad_alloc();
    const auto size = static_cast<std::size_t>(pitch * height);
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    if (white) {
        std::fill_n(bytes.get(), size, std::uint8_t{0xFF});
    } else if (pitch > 3 * std::ptrdiff_t{width}) {
        for (int y = 0; y < height; ++y)
            std::fill(bytes.get() + y * pitch + 3 * std::ptrdiff_t{width},
                      bytes.get() + (y + 1) * pitch, std::uint8_t{0xFF});
    }
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    bytes_ = std::move(bytes);
}

bool operator==(const Bitmap& a, const Bitmap& b)
{
    if (a.width_ != b.width_ || a.height_ != b.height_)
        return false;
    // Only the pixel bytes of each row are compared; padding is ignored.
    const auto rowBytes = static_cast<std::size_t>(3 * std::ptrdiff_t{a.width_});
    for (int y = 0; y < a.height_; ++y) {
        if (!std::equal(a.pixel(0, y), a.pixel(0, y) + rowBytes, b.pixel(0, y)))
            return false;
    }
    return true;
}

} // namespace exporting
