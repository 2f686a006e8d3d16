/*
 * Checks the text encodings that settings files are read in and that writing uses again.
 * decodeText returns the text as UTF-8 together with the encoding it found. encodeText turns that
 * text back into bytes of the given encoding, and gives nothing when it cannot. The tests cover
 * detection with and without a byte order mark, an exact byte round trip, the inputs that cannot
 * round trip, and the rules of isValidUtf8.
 */
#include "settings/RegEncoding.h"

#include <gtest/gtest.h>

#include "Utf16.h"

#include <string>

using settings::decodeText;
using settings::encodeText;
using settings::TextEncoding;

namespace {

TEST(RegEncoding, DecodesTheEncodingsRegistryFilesComeIn)
{
    // bytes is the raw input, and text and encoding are what decodeText must report for it.
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
        TextEncoding encoding;
    };
    // Without a mark, UTF-16 is only chosen for an even byte count whose first character is ASCII.
    // The two last cases fail one of these tests each, so their bytes pass through as UTF-8.
    const Case cases[] = {
        {"UTF-8", "\"Größe\"=dword:1", "\"Größe\"=dword:1", TextEncoding::Utf8},
        {"UTF-8 with mark", "\xEF\xBB\xBF\"A\"", "\"A\"", TextEncoding::Utf8WithBom},
        {"UTF-16LE", utf16le(u"\"Größe\"\r\n"), "\"Größe\"\r\n", TextEncoding::Utf16LE},
        {"UTF-16LE pair", utf16le(u"\U0001F600"), "\xF0\x9F\x98\x80", TextEncoding::Utf16LE},
        {"empty", "", "", TextEncoding::Utf8},
        {"UTF-16BE", utf16(u"\"Größe\"\r\n", true, true), "\"Größe\"\r\n", TextEncoding::Utf16BE},
        {"UTF-16LE without mark", utf16(u"[Größe]", false, false), "[Größe]",
         TextEncoding::Utf16LEWithoutBom},
        {"UTF-16BE without mark", utf16(u"[Größe]", true, false), "[Größe]",
         TextEncoding::Utf16BEWithoutBom},
        {"UTF-16LE, odd last byte dropped", utf16le(u"ab") + "!", "ab", TextEncoding::Utf16LE},
        {"odd byte count is no UTF-16 without mark", std::string("[\0]", 3), std::string("[\0]", 3),
         TextEncoding::Utf8},
        {"starting with no ASCII character", std::string("\xC3\0", 2), std::string("\xC3\0", 2),
         TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        const auto decoded = decodeText(c.bytes);
        EXPECT_EQ(decoded.utf8, c.text) << c.what;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.what;
    }
}

TEST(RegEncoding, WritesBackExactlyWhatItRead)
{
    // These cases include invalid UTF-8 and unpaired UTF-16 surrogates, which must still come back
    // as the exact original bytes.
    const std::string cases[] = {
        "plain",
        "\xEF\xBB\xBF"
        "with mark",
        "invalid \xC3\x28 UTF-8 is kept",
        utf16le(u"Größe \U0001F600\r\n"),
        utf16le(std::u16string(u"lone ") + char16_t(0xD800) + u" surrogate"),
        utf16le(std::u16string(u"trailing ") + char16_t(0xDBFF)),
        utf16(u"big-endian Größe \U0001F600\r\n", true, true),
        utf16(u"no mark \U0001F600", false, false),
        utf16(u"no mark, big-endian", true, false),
    };
    for (const std::string& bytes : cases) {
        const auto decoded = decodeText(bytes);
        EXPECT_EQ(encodeText(decoded.utf8, decoded.encoding), bytes) << bytes;
    }
}

// An odd final byte of UTF-16 is dropped when read, so it cannot be written back. Invalid UTF-8
// cannot be encoded as UTF-16 at all.
TEST(RegEncoding, ShowsWhatCannotBeWrittenBack)
{
    const std::string oddLength = utf16le(u"text") + "x";
    const auto decoded = decodeText(oddLength);
    EXPECT_NE(encodeText(decoded.utf8, decoded.encoding), oddLength);
    EXPECT_EQ(encodeText("bad \xC3\x28", TextEncoding::Utf16LE), std::nullopt);
}

TEST(RegEncoding, ValidatesUtf8)
{
    EXPECT_TRUE(settings::isValidUtf8(""));
    EXPECT_TRUE(settings::isValidUtf8("Größe \xF0\x9F\x98\x80"));
    // The bad inputs are a truncated sequence, a bad continuation byte, an overlong form, an
    // encoded surrogate, a code point above the Unicode range and a byte never used in UTF-8.
    for (const char* bad :
         {"\xC3", "\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(settings::isValidUtf8(bad)) << bad;
}

} // namespace
