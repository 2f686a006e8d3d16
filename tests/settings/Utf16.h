#pragma once

#include <string>
#include <string_view>

// The text as a UTF-16 file, by default little-endian with a byte-order mark, as regedit
// exports it.
inline std::string utf16(std::u16string_view text, bool bigEndian, bool mark)
{
    std::string bytes;
    const auto append = [&](char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (mark)
        append(0xFEFF);
    for (char16_t unit : text)
        append(unit);
    return bytes;
}

inline std::string utf16le(std::u16string_view text)
{
    return utf16(text, false, true);
}
