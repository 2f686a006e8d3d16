#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace exporting {

// A 24-bit picture: three bytes per pixel in the order blue, green, red, rows from the top.
// Rows are padded to a multiple of four bytes, the layout of QImage::Format_BGR888, so the
// Qt side can copy whole rows using pitch().
class Bitmap {
public:
    Bitmap() = default;
    // All pixels white. Throws std::invalid_argument for a negative size and std::bad_alloc
    // when the pixels cannot be held.
    Bitmap(int width, int height);

    // For a picture whose every pixel is written next: the pixels start undefined (the row
    // padding is white), which spares writing the whole memory twice. Throws as above.
    static Bitmap forOverwrite(int width, int height);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    // A bitmap moved from is empty.
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;

    // Gives the bitmap a new size with all pixels white. On failure it keeps its picture.
    void setSize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Distance in bytes from one row to the next.
    std::ptrdiff_t pitch() const { return pitch_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* data() { return bytes_.get(); }
    const std::uint8_t* data() const { return bytes_.get(); }
    // First byte (blue) of pixel (x, y); no bounds check.
    std::uint8_t* pixel(int x, int y) { return data() + y * pitch_ + 3 * std::ptrdiff_t{x}; }
    const std::uint8_t* pixel(int x, int y) const
    {
        return data() + y * pitch_ + 3 * std::ptrdiff_t{x};
    }

    static std::ptrdiff_t pitchFor(int width);

    friend bool operator==(const Bitmap& a, const Bitmap& b);

private:
    std::size_t byteCount() const { return std::size_t(pitch_) * std::size_t(height_); }
    void replace(int width, int height, bool white);

    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t pitch_ = 0;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

} // namespace exporting
