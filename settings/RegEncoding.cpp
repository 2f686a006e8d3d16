/*
 * Converts the bytes of a .reg file to UTF-8 text and back, remembering the encoding so that a
 * rewrite stores the text as it was found. decodeText picks the encoding with utf16LayoutOf, from
 * a byte-order mark or the zero byte beside a first ASCII character, then turns UTF-16 units into
 * UTF-8 through appendUtf8. encodeText reverses this, reading code points with nextCodePoint,
 * which also backs isValidUtf8. Encoding lets lone surrogates through, so those that decoding
 * turned into UTF-8 go back out unchanged.
 */
#include "RegEncoding.h"

#include <cstdint>

namespace settings {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LEBom = "\xFF\xFE";
constexpr std::string_view Utf16BEBom = "\xFE\xFF";

// markSize is how many bytes come before the first code unit, 0 when there is no mark.
struct Utf16Layout {
    TextEncoding encoding;
    bool bigEndian = false;
    size_t markSize = 0;
};

// Without a byte-order mark, an even size starting with an ASCII character in UTF-16 means UTF-16,
// as in every .reg file; our writes keep that first character, so the guess never changes.
Utf16Layout utf16LayoutOf(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Bom))
        return {TextEncoding::Utf8WithBom};
    if (bytes.starts_with(Utf16LEBom))
        return {TextEncoding::Utf16LE, false, 2};
    if (bytes.starts_with(Utf16BEBom))
        return {TextEncoding::Utf16BE, true, 2};
    // An odd size is never taken for UTF-16. For example, "R\0E\0" has first 'R' below 0x80 and
    // second 0, so it reads as UTF-16LE without a mark.
    if (bytes.size() >= 2 && bytes.size() % 2 == 0) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        if (first != 0 && first < 0x80 && second == 0)
            return {TextEncoding::Utf16LEWithoutBom, false, 0};
        if (first == 0 && second != 0 && second < 0x80)
            return {TextEncoding::Utf16BEWithoutBom, true, 0};
    }
    return {TextEncoding::Utf8};
}

// Chooses 1 to 4 bytes by the range of c; for example, U+00E9 becomes 0xC3 0xA9. Surrogates are
// not refused, so a lone one becomes a three-byte sequence.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one sequence at `pos`, allowing encoded surrogates when `allowSurrogates`.
std::optional<char32_t> nextCodePoint(std::string_view text, size_t& pos, bool allowSurrogates)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t length;
    char32_t c;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails rather than reading past it.
    if (pos + length > text.size())
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // For example, E0 80 80 gives c = 0, below 0x800, and is refused.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (overlong || c > 0x10FFFF || (surrogate && !allowSurrogates))
        return std::nullopt;
    // pos moves on only on success; on failure it stays on the lead byte.
    pos += length;
    return c;
}

} // namespace

DecodedText decodeText(std::string_view bytes)
{
    const Utf16Layout layout = utf16LayoutOf(bytes);
    if (layout.encoding == TextEncoding::Utf8)
        return {std::string(bytes), TextEncoding::Utf8};
    if (layout.encoding == TextEncoding::Utf8WithBom)
        return {std::string(bytes.substr(Utf8Bom.size())), TextEncoding::Utf8WithBom};

    DecodedText decoded{{}, layout.encoding};
    // Each ASCII unit becomes one byte, so half the input size is a usual fit.
    decoded.utf8.reserve(bytes.size() / 2);
    const auto unitAt = [&](size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(layout.bigEndian ? first << 8 | second : second << 8 | first);
    };
    // An odd last byte is half a character and is dropped.
    for (size_t i = layout.markSize; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        // The test i + 3 < size makes sure a whole second unit exists. A high surrogate without a
        // low one after it falls through and is written on its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char16_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                appendUtf8(decoded.utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(decoded.utf8, unit);
    }
    return decoded;
}

std::optional<std::string> encodeText(std::string_view utf8, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return std::string(utf8);
    case TextEncoding::Utf8WithBom:
        return std::string(Utf8Bom) + std::string(utf8);
    default:
        break;
    }
    const bool bigEndian =
        encoding == TextEncoding::Utf16BE || encoding == TextEncoding::Utf16BEWithoutBom;
    const auto append = [&](std::string& out, char16_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    };
    std::string out;
    // This is an upper bound: the mark, then two bytes for each UTF-8 byte, which is the most any
    // code point needs.
    out.reserve(2 + utf8.size() * 2);
    // Only the variants with a mark get one, so the variants without a mark are guessed the same
    // way on the next read.
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
        append(out, 0xFEFF);
    for (size_t pos = 0; pos < utf8.size();) {
        // Allowing surrogates here lets a lone surrogate kept by decodeText go back as a single
        // unit.
        const auto c = nextCodePoint(utf8, pos, true);
        if (!c)
            return std::nullopt;
        if (*c >= 0x10000) {
            // Splits the code point into a high and a low surrogate, the reverse of the pairing in
            // decodeText.
            append(out, static_cast<char16_t>(0xD800 + ((*c - 0x10000) >> 10)));
            append(out, static_cast<char16_t>(0xDC00 + ((*c - 0x10000) & 0x3FF)));
        } else {
            append(out, static_cast<char16_t>(*c));
        }
    }
    return out;
}

bool isValidUtf8(std::string_view text)
{
    for (size_t pos = 0; pos < text.size();) {
        // Unlike encodeText, this check refuses encoded surrogates.
        if (!nextCodePoint(text, pos, false))
            return false;
    }
    return true;
}

} // namespace settings
