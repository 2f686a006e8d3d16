#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace settings {

// New files are UTF-8 without BOM and with LF so `cat` shows them as they are; regedit exports
// UTF-16LE with BOM. UTF-16 of either order, BOM or not, is read too; rewrites keep the encoding.
enum class TextEncoding {
    Utf8,
    Utf8WithBom,
    Utf16LE,
    Utf16BE,
    Utf16LEWithoutBom,
    Utf16BEWithoutBom,
};

struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Never fails: UTF-8 passes through untouched, a lone UTF-16 surrogate becomes its generalized
// UTF-8 form so it is written back as it was, and a UTF-16 file's odd last byte is dropped.
DecodedText decodeText(std::string_view bytes);

// The bytes for `utf8` in `encoding`; nullopt when the text cannot be stored that way.
std::optional<std::string> encodeText(std::string_view utf8, TextEncoding encoding);

bool isValidUtf8(std::string_view text);

} // namespace settings
