#include "VectorFiles.h"

#include <stdexcept>

// For builds without Qt SVG (the static Qt for Windows has none): the other formats remain.

namespace drawing {
namespace {

[[noreturn]] void refuse()
{
    throw std::runtime_error("this build of Quorvel writes no SVG files; use .png, .bmp or .pdf");
}

} // namespace

QByteArray meterSvg(const MeterScene&)
{
    refuse();
}

QByteArray meterIconSvg()
{
    refuse();
}

} // namespace drawing
