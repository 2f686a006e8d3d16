/*
 * Checks that RegDocument reads and rewrites DWORD values in registry export text. Each case
 * builds a document from a string. The read cases call only dword. The write cases call setDword,
 * then compare the whole of text() and read the value back with dword. Together they pin down how
 * lines, sections, escapes, continuations and line endings are parsed. They also show that text
 * the document does not understand survives a write unchanged.
 */
#include "settings/RegDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using settings::RegDocument;

namespace {

// Key is passed to every dword and setDword call; the cases that use other sections show that only
// lines under this exact key count.
const std::string Key = "HKEY_CURRENT_USER\\Software\\Quorvel";
// Head is a format line, a blank line and the section line for Key, so most cases only append
// value lines to it.
const std::string Head =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n";

// what labels a failing case in the output; an empty expected means dword must report that the key
// holds no DWORD of that name.
struct ReadCase {
    const char* what;
    std::string text;
    std::string name;
    std::optional<uint32_t> expected;
};

class RegDocumentRead : public testing::TestWithParam<ReadCase> {};

// One test body serves every ReadCase below, so each row is read independently of the others.
TEST_P(RegDocumentRead, FindsOnlyDwordValuesOfTheKey)
{
    const ReadCase& c = GetParam();
    // A new document is built for each case, so no parse state carries over between rows.
    EXPECT_EQ(RegDocument(c.text).dword(Key, c.name), c.expected) << c.what;
}

// Accepted forms include dword: with 1 to 8 hex digits in either case, so "DWORD:FF" gives 255.
// hex(4) holds exactly four little-endian bytes, so the continued line "64,01,\" + "00,00" gives
// 0x00000164. Names match without regard to case. The last line for a name wins, even when it is
// not a DWORD, as in "string after dword". Lines from a repeated section of the same key are still
// found, while subkeys, comments, other types and malformed numbers give no value. A lone CR ends
// a line just as LF and CRLF do.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegDocumentRead,
    testing::Values(
        ReadCase{"dword", Head + "\"Top\"=dword:00000064\n", "Top", 100},
        ReadCase{"all bits", Head + "\"Top\"=dword:fffffff8\n", "Top", 0xfffffff8u},
        ReadCase{"upper case, fewer digits", Head + "\"Top\"=DWORD:FF\n", "Top", 255},
        ReadCase{"name in other case", Head + "\"top\"=dword:00000001\n", "TOP", 1},
        ReadCase{"escaped name", Head + "\"a\\\"b\\\\c\"=dword:00000002\n", "a\"b\\c", 2},
        ReadCase{"default value", Head + "@=dword:00000003\n", "", 3},
        ReadCase{"blanks around =", Head + "\"Top\" = dword:00000005 \t\n", "Top", 5},
        ReadCase{"hex(4) is a dword", Head + "\"Top\"=hex(4):64,00,00,00\n", "Top", 100},
        ReadCase{"continued line", Head + "\"Top\"=hex(4):64,01,\\\n  00,00\n", "Top", 0x164},
        ReadCase{"CRLF",
                 "Windows Registry Editor Version 5.00\r\n\r\n"
                 "[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n\"Top\"=dword:00000007\r\n",
                 "Top", 7},
        ReadCase{"no final line break", Head + "\"Top\"=dword:00000008", "Top", 8},
        ReadCase{"last of two", Head + "\"Top\"=dword:00000001\n\"Top\"=dword:00000002\n", "Top",
                 2},
        ReadCase{"key given twice",
                 Head + "\"Top\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                        "\"Left\"=dword:00000009\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                        "\"Left\"=dword:00000002\n",
                 "Top", 1},
        ReadCase{"key in other case",
                 "REGEDIT4\n\n[hkey_current_user\\SOFTWARE\\quorvel]\n\"Top\"=dword:0000000a\n",
                 "Top", 10},
        ReadCase{"no first line",
                 "[HKEY_CURRENT_USER\\Software\\Quorvel]\n\"Top\"=dword:0000000b\n", "Top", 11},
        ReadCase{"missing", Head + "\"Left\"=dword:00000001\n", "Top", std::nullopt},
        ReadCase{"string", Head + "\"Top\"=\"100\"\n", "Top", std::nullopt},
        ReadCase{"binary", Head + "\"Top\"=hex:64,00,00,00\n", "Top", std::nullopt},
        ReadCase{"qword", Head + "\"Top\"=hex(b):64,00,00,00,00,00,00,00\n", "Top", std::nullopt},
        ReadCase{"big-endian dword", Head + "\"Top\"=hex(5):00,00,00,64\n", "Top", std::nullopt},
        ReadCase{"hex(4) of 8 bytes", Head + "\"Top\"=hex(4):64,00,00,00,00,00,00,00\n", "Top",
                 std::nullopt},
        ReadCase{"nine digits", Head + "\"Top\"=dword:000000064\n", "Top", std::nullopt},
        ReadCase{"no digits", Head + "\"Top\"=dword:\n", "Top", std::nullopt},
        ReadCase{"not hex", Head + "\"Top\"=dword:0000006g\n", "Top", std::nullopt},
        ReadCase{"deleted", Head + "\"Top\"=-\n", "Top", std::nullopt},
        ReadCase{"string after dword", Head + "\"Top\"=dword:00000001\n\"Top\"=\"1\"\n", "Top",
                 std::nullopt},
        ReadCase{"other key",
                 "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                 "\"Top\"=dword:00000001\n",
                 "Top", std::nullopt},
        ReadCase{"subkey",
                 Head + "\n[HKEY_CURRENT_USER\\Software\\Quorvel\\Sub]\n"
                        "\"Top\"=dword:00000001\n",
                 "Top", std::nullopt},
        ReadCase{"before any key", "\"Top\"=dword:00000001\n", "Top", std::nullopt},
        ReadCase{"unterminated name", Head + "\"Top=dword:00000001\n", "Top", std::nullopt},
        ReadCase{"comment", Head + ";\"Top\"=dword:00000001\n", "Top", std::nullopt},
        ReadCase{"empty", "", "Top", std::nullopt},
        ReadCase{"after a string ending in a backslash",
                 Head + "\"Path\"=\"C:\\\\\"\n\"Top\"=dword:00000002\n", "Top", 2},
        ReadCase{"after a lone CR", Head + "\"Note\"=\"a\"\r\"Top\"=dword:00000003\n", "Top", 3},
        ReadCase{"lone CR line ends",
                 "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\Software\\Quorvel]\r"
                 "\"Top\"=dword:00000004\r",
                 "Top", 4}));

// before is the input text and after is the exact text expected once name has been set to value.
struct WriteCase {
    const char* what;
    std::string before;
    std::string name;
    uint32_t value;
    std::string after;
};

class RegDocumentWrite : public testing::TestWithParam<WriteCase> {};

// Both checks must hold: the text must match byte for byte, and the written value must read back
// through dword.
TEST_P(RegDocumentWrite, ChangesOnlyTheValueItSets)
{
    const WriteCase& c = GetParam();
    RegDocument document(c.before);
    // The document is changed in place, so text() afterwards shows the result of this single
    // write.
    document.setDword(Key, c.name, c.value);
    EXPECT_EQ(document.text(), c.after) << c.what;
    EXPECT_EQ(document.dword(Key, c.name), c.value) << c.what;
}

// Foreign holds a comment, a quoted string with escaped quotes, a hex value continued by a
// trailing backslash, and a line that is no value. All of it must come out unchanged around a
// write.
const std::string Foreign = "; kept as written\n"
                            "\"Name\"=\"text with \\\"quotes\\\"\"\n"
                            "\"Blob\"=hex:01,02,03,\\\n"
                            "  04,05\n"
                            "this line is not a value\n";

// A new value goes after the last value line of its section, before any blank line or next
// section. A missing section is added at the end after a blank line, and a missing format line is
// put in front of whatever text was there. A replaced line takes the name's new case and replaces
// every line of a continued value. When a trailing backslash could join the next line to a value,
// a blank line is kept or added first. Line endings copy those of the line before, e.g. the lone
// CR in "keeps lone CR line ends".
INSTANTIATE_TEST_SUITE_P(
    Cases, RegDocumentWrite,
    testing::Values(
        WriteCase{"new file", "", "Top", 100, Head + "\"Top\"=dword:00000064\n"},
        WriteCase{"blank file", " \n\r\n", "Top", 100, Head + "\"Top\"=dword:00000064\n"},
        WriteCase{"replaced in place", Head + "\"Top\"=dword:00000001\n\"Left\"=dword:00000002\n",
                  "Top", 0xfffffff8u, Head + "\"Top\"=dword:fffffff8\n\"Left\"=dword:00000002\n"},
        WriteCase{"replaces a string", Head + "\"Top\"=\"100\"\n\"Left\"=dword:00000002\n", "Top",
                  5, Head + "\"Top\"=dword:00000005\n\"Left\"=dword:00000002\n"},
        WriteCase{"replaces a continued value",
                  Head + "\"Top\"=hex:01,\\\n  02\n\"Left\"=dword:00000002\n", "Top", 5,
                  Head + "\"Top\"=dword:00000005\n\"Left\"=dword:00000002\n"},
        WriteCase{"name in other case", Head + "\"TOP\"=dword:00000001\n", "Top", 2,
                  Head + "\"Top\"=dword:00000002\n"},
        WriteCase{"keeps what it does not know", Head + Foreign + "\n", "Top", 1,
                  Head + Foreign + "\"Top\"=dword:00000001\n\n"},
        WriteCase{"adds to the key, not to the next one",
                  Head + "\"Top\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                         "\"X\"=dword:00000001\n",
                  "Left", 2,
                  Head + "\"Top\"=dword:00000001\n\"Left\"=dword:00000002\n\n"
                         "[HKEY_CURRENT_USER\\Software\\Other]\n\"X\"=dword:00000001\n"},
        WriteCase{"adds the key",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"X\"=dword:00000001\n",
                  "Top", 1,
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"X\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"Top\"=dword:00000001\n"},
        WriteCase{"adds the first line", "garbage", "Top", 1,
                  "Windows Registry Editor Version 5.00\n\ngarbage\n\n"
                  "[HKEY_CURRENT_USER\\Software\\Quorvel]\n\"Top\"=dword:00000001\n"},
        WriteCase{"no final line break", Head + "\"Top\"=dword:00000001", "Left", 2,
                  Head + "\"Top\"=dword:00000001\n\"Left\"=dword:00000002\n"},
        WriteCase{"keeps CRLF",
                  "Windows Registry Editor Version 5.00\r\n\r\n"
                  "[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n\"Top\"=dword:00000001\r\n\r\n",
                  "Left", 2,
                  "Windows Registry Editor Version 5.00\r\n\r\n"
                  "[HKEY_CURRENT_USER\\Software\\Quorvel]\r\n\"Top\"=dword:00000001\r\n"
                  "\"Left\"=dword:00000002\r\n\r\n"},
        WriteCase{"escapes the name", "", "a\"b\\c", 1, Head + "\"a\\\"b\\\\c\"=dword:00000001\n"},
        WriteCase{"default value", "", "", 1, Head + "@=dword:00000001\n"},
        WriteCase{"non-ASCII name", "", "Größe", 1, Head + "\"Größe\"=dword:00000001\n"},
        WriteCase{"after binary data left waiting at the end", Head + "\"Bin\"=hex:01,02,\\", "Top",
                  1, Head + "\"Bin\"=hex:01,02,\\\n\n\"Top\"=dword:00000001\n"},
        WriteCase{"after binary data left waiting on the last line",
                  Head + "\"Bin\"=hex:01,02,\\\n", "Top", 1,
                  Head + "\"Bin\"=hex:01,02,\\\n\n\"Top\"=dword:00000001\n"},
        WriteCase{"new key after binary data left waiting",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,\\\n",
                  "Top", 1,
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,\\\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"Top\"=dword:00000001\n"},
        WriteCase{"after binary data ending in two backslashes", Head + "\"Bin\"=hex:01,02,\\\\",
                  "Top", 1, Head + "\"Bin\"=hex:01,02,\\\\\n\n\"Top\"=dword:00000001\n"},
        WriteCase{"new key after binary data ending in two backslashes",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,02,\\\\",
                  "Top", 1,
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,02,\\\\\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"Top\"=dword:00000001\n"},
        WriteCase{"after binary data that a blank line ends", Head + "\"Bin\"=hex:01,02,\\\n\n",
                  "Top", 1, Head + "\"Bin\"=hex:01,02,\\\n\n\"Top\"=dword:00000001\n\n"},
        WriteCase{"new key after binary data ending at a lone CR",
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,\\\r",
                  "Top", 1,
                  "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"
                  "\"Bin\"=hex:01,\\\r\n\n[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"Top\"=dword:00000001\n"},
        WriteCase{"after binary data ending at a lone CR", Head + "\"Bin\"=hex:01,\\\r\r", "Top", 1,
                  Head + "\"Bin\"=hex:01,\\\r\r\"Top\"=dword:00000001\r\r"},
        WriteCase{"after a string ending in a backslash", Head + "\"Path\"=\"C:\\\\\"\n", "Top", 1,
                  Head + "\"Path\"=\"C:\\\\\"\n\"Top\"=dword:00000001\n"},
        WriteCase{"keeps what follows a lone CR", Head + "\"Note\"=\"a\"\r\"Keep\"=\"b\"\n", "Note",
                  1, Head + "\"Note\"=dword:00000001\r\"Keep\"=\"b\"\n"},
        WriteCase{"added line ends as the one before it",
                  "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"A\"=\"x\"\n\n[HKEY_CURRENT_USER\\Software\\Other]\n",
                  "Top", 1,
                  "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\Software\\Quorvel]\n"
                  "\"A\"=\"x\"\n\"Top\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Other]\n"},
        WriteCase{"keeps lone CR line ends", "[HKEY_CURRENT_USER\\Software\\Quorvel]\r", "Top", 1,
                  "Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\Software\\Quorvel]\r"
                  "\"Top\"=dword:00000001\r"}));

} // namespace
