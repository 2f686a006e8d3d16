// libFuzzer target for the settings file: sets one value in arbitrary file bytes and checks
// what a rewrite must keep.
//
// Input: one byte choosing the value name, one choosing the key, four bytes of the value
// (little-endian), then the file's bytes.
#include "settings/RegDocument.h"
#include "settings/RegEncoding.h"
#include "settings/RegFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace settings;

// Names and keys as the program and people write them, in other case and with escapes.
const std::array<std::string, 8> Names = {"Top",    "top", "Left", "100p",
                                          "LimeBG", "",    "a\"b", "Größe"};
const std::array<std::string, 4> Keys = {
    "HKEY_CURRENT_USER\\Software\\Quorvel", "hkey_current_user\\SOFTWARE\\quorvel",
    "HKEY_CURRENT_USER\\Software\\Quorvel\\Sub", "HKEY_CURRENT_USER\\Software\\Other"};

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Physical lines; a line ends in LF, CR LF or a lone CR.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.push_back(text.substr(begin));
    return lines;
}

std::string quotedName(std::string_view name)
{
    if (name.empty())
        return "@";
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// Every line of `before` is in `after`, in order, except the lines of the one value that was
// set; `after` adds nothing but the header, blank lines, the key and the value's line.
void checkForeignLinesKept(std::string_view before, std::string_view after, const std::string& key,
                           const std::string& name, uint32_t value)
{
    const auto oldLines = linesOf(before);
    auto newLines = linesOf(after);
    char data[32];
    std::snprintf(data, sizeof data, "=dword:%08x", value);
    const std::string setLine = quotedName(name) + data;

    const bool allBlank =
        std::ranges::all_of(oldLines, [](std::string_view line) { return trimmed(line).empty(); });
    const bool hasHeader = !allBlank && (trimmed(oldLines[0]) == RegDocument::Header ||
                                         trimmed(oldLines[0]) == "REGEDIT4");
    if (!hasHeader) {
        if (newLines.size() < 2 || newLines[0] != RegDocument::Header || !newLines[1].empty())
            fail("no header put first");
        newLines.erase(newLines.begin(), newLines.begin() + 2);
    }

    // One place changed: what lies between the common beginning and the common end.
    size_t prefix = 0;
    while (prefix < oldLines.size() && prefix < newLines.size() &&
           oldLines[prefix] == newLines[prefix])
        ++prefix;
    size_t suffix = 0;
    while (suffix < oldLines.size() - prefix && suffix < newLines.size() - prefix &&
           oldLines[oldLines.size() - 1 - suffix] == newLines[newLines.size() - 1 - suffix])
        ++suffix;
    const std::span<const std::string_view> lost(oldLines.data() + prefix,
                                                 oldLines.size() - prefix - suffix);
    const std::span<const std::string_view> added(newLines.data() + prefix,
                                                  newLines.size() - prefix - suffix);

    const auto failShowingLost = [&](const char* what) {
        for (std::string_view line : lost)
            std::fprintf(stderr, "line gone: %.*s\n", int(line.size()), line.data());
        fail(what);
    };
    if (!lost.empty() && !allBlank) {
        // The lines of the value that was set: its own line and those continuing it.
        const std::string_view first = trimmed(lost.front());
        const auto startsWithName = [&first](const std::string& quoted) {
            return sameIgnoringCase(first.substr(0, quoted.size()), quoted) &&
                   trimmed(first.substr(std::min(quoted.size(), first.size()))).starts_with('=');
        };
        // The default value is written @, but a file may name it "" as well.
        if (!startsWithName(quotedName(name)) && !(name.empty() && startsWithName("\"\"")))
            failShowingLost("a line other than the value's was lost");
        for (size_t k = 0; k + 1 < lost.size(); ++k) {
            if (!trimmed(lost[k]).ends_with('\\'))
                failShowingLost("a line after the value's was lost");
        }
    }
    for (std::string_view line : added) {
        if (!trimmed(line).empty() && line != "[" + key + "]" && line != setLine)
            fail("a line was added that is none of ours");
    }
}

// The window's close sets its seven values in one pass: each reads back, the others stay.
void checkSavingTheWindow(std::string_view before, const std::string& key, uint32_t seed)
{
    const std::array<std::string, 7> window = {"Top", "Left",    "100p",  "75p",
                                               "50p", "WhiteBG", "LimeBG"};
    std::vector<NamedDword> values;
    for (size_t i = 0; i < window.size(); ++i)
        values.push_back({window[i], seed + static_cast<uint32_t>(i)});
    const auto after = fileWithDwords(before, key, values);
    if (!after)
        fail("the save was refused");
    for (const NamedDword& value : values) {
        const std::string_view name = value.name;
        if (dwordsInFile(*after, key, {&name, 1}).front() != value.value)
            fail("a saved value does not read back");
    }
    for (const std::string& otherKey : Keys) {
        for (const std::string& otherName : Names) {
            const bool saved = sameIgnoringCase(otherKey, key) &&
                               std::ranges::any_of(window, [&](const std::string& name) {
                                   return sameIgnoringCase(name, otherName);
                               });
            const std::string_view other = otherName;
            if (!saved && dwordsInFile(before, otherKey, {&other, 1}) !=
                              dwordsInFile(*after, otherKey, {&other, 1}))
                fail("a value the save did not touch changed");
        }
    }
    if (decodeText(before).encoding != decodeText(*after).encoding)
        fail("the save changed the encoding");
    if (fileWithDwords(*after, key, values) != after)
        fail("saving again changed the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    const std::string& name = Names[data[0] % Names.size()];
    const std::string& key = Keys[data[1] % Keys.size()];
    const uint32_t value = uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 16 |
                           uint32_t(data[5]) << 24;
    const std::string_view before(reinterpret_cast<const char*>(data) + 6, size - 6);

    const NamedDword set{name, value};
    const auto after = fileWithDwords(before, key, {&set, 1});
    if (!after)
        fail("the write was refused");

    const std::string_view nameView = name;
    if (dwordsInFile(*after, key, {&nameView, 1}).front() != value)
        fail("the value does not read back");

    for (const std::string& otherKey : Keys) {
        for (const std::string& otherName : Names) {
            if (sameIgnoringCase(otherKey, key) && sameIgnoringCase(otherName, name))
                continue;
            const std::string_view other = otherName;
            if (dwordsInFile(before, otherKey, {&other, 1}) !=
                dwordsInFile(*after, otherKey, {&other, 1}))
                fail("another value changed");
        }
    }

    const DecodedText oldText = decodeText(before);
    const DecodedText newText = decodeText(*after);
    if (oldText.encoding != newText.encoding)
        fail("the encoding changed");
    checkForeignLinesKept(oldText.utf8, newText.utf8, key, name, value);

    if (fileWithDwords(*after, key, {&set, 1}) != after)
        fail("setting the value again changed the file");

    checkSavingTheWindow(before, key, value);
    return 0;
}
