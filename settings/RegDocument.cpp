#include "RegDocument.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace settings {

namespace {

constexpr std::string_view Regedit4Header = "REGEDIT4";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isBlankOrBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

bool startsWithIgnoringCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && equalsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

std::optional<uint32_t> parseHex(std::string_view digits, size_t maxDigits)
{
    if (digits.empty() || digits.size() > maxDigits)
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const char l = asciiLower(c);
        if (l >= '0' && l <= '9')
            value = value << 4 | static_cast<uint32_t>(l - '0');
        else if (l >= 'a' && l <= 'f')
            value = value << 4 | static_cast<uint32_t>(l - 'a' + 10);
        else
            return std::nullopt;
    }
    return value;
}

std::optional<uint32_t> parseDwordData(std::string_view data)
{
    constexpr std::string_view dwordPrefix = "dword:";
    constexpr std::string_view hex4Prefix = "hex(4):";
    if (startsWithIgnoringCase(data, dwordPrefix))
        return parseHex(data.substr(dwordPrefix.size()), 8);
    if (!startsWithIgnoringCase(data, hex4Prefix))
        return std::nullopt;

    uint32_t value = 0;
    int count = 0;
    std::string_view bytes = data.substr(hex4Prefix.size());
    while (true) {
        const size_t comma = bytes.find(',');
        const auto byte = parseHex(trimmed(bytes.substr(0, comma)), 2);
        if (!byte || count == 4)
            return std::nullopt;
        value |= *byte << (8 * count++);
        if (comma == std::string_view::npos)
            break;
        bytes.remove_prefix(comma + 1);
    }
    return count == 4 ? std::optional(value) : std::nullopt;
}

struct ParsedValue {
    std::string name;
    std::string_view data; // after the =, without blanks around it
};

// `"name"=data` or `@=data`, the name with regedit's escapes \\ and \".
std::optional<ParsedValue> parseValue(std::string_view line)
{
    ParsedValue parsed;
    size_t i = 1;
    if (line.front() == '"') {
        bool closed = false;
        while (i < line.size() && !closed) {
            const char c = line[i];
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"')) {
                parsed.name += line[i + 1];
                i += 2;
            } else {
                closed = c == '"';
                if (!closed)
                    parsed.name += c;
                ++i;
            }
        }
        if (!closed)
            return std::nullopt;
    }
    std::string_view rest = trimmed(line.substr(i));
    if (!rest.starts_with('='))
        return std::nullopt;
    parsed.data = trimmed(rest.substr(1));
    return parsed;
}

// Only binary data (hex: and hex(n):) goes on over several lines, each but the last ending
// in a backslash; a string may well end in one.
bool continuesOnNextLine(std::string_view data)
{
    return startsWithIgnoringCase(data, "hex") && data.ends_with('\\');
}

struct LineEnd {
    size_t contentEnd; // where the line break starts
    size_t next;       // where the next line starts
};

// Finds the line ends of a text front to back; lines end in LF, CR LF or a lone CR. The
// next LF and the next CR are searched with memchr and remembered, so that a text holding
// only one kind is still searched just once.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text) : text_(text) {}

    LineEnd after(size_t begin)
    {
        const size_t lineBreak = std::min(next(lf_, '\n', begin), next(cr_, '\r', begin));
        if (lineBreak == text_.size())
            return {lineBreak, lineBreak};
        const bool crlf = text_[lineBreak] == '\r' && lineBreak + 1 < text_.size() &&
                          text_[lineBreak + 1] == '\n';
        return {lineBreak, lineBreak + (crlf ? 2 : 1)};
    }

private:
    struct Found {
        size_t at = 0;
        bool known = false;
    };

    size_t next(Found& found, char c, size_t from)
    {
        if (!found.known || found.at < from) {
            const void* hit = std::memchr(text_.data() + from, c, text_.size() - from);
            found.at = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text_.data())
                           : text_.size();
            found.known = true;
        }
        return found.at;
    }

    std::string_view text_;
    Found lf_;
    Found cr_;
};

std::string formatValue(std::string_view name, uint32_t value)
{
    std::string line;
    if (name.empty()) {
        line = "@";
    } else {
        line = "\"";
        for (char c : name) {
            if (c == '\\' || c == '"')
                line += '\\';
            line += c;
        }
        line += '"';
    }
    char data[16];
    std::snprintf(data, sizeof data, "%08x", value);
    return line + "=dword:" + data;
}

} // namespace

RegDocument::RegDocument(std::string text) : text_(std::move(text)) {}

template <typename Visit>
void RegDocument::forEachEntry(std::string_view keyPath, Visit&& visit) const
{
    const std::string_view text = text_;
    LineBreaks lineBreaks(text);
    bool inKey = false;
    Entry e;
    for (size_t pos = 0; pos < text.size(); pos = e.end) {
        const LineEnd end = lineBreaks.after(pos);
        const bool first = pos == 0;
        e.begin = pos;
        e.contentEnd = end.contentEnd;
        e.end = end.next;
        e.kind = Kind::Other;
        e.name.clear();
        e.dword.reset();
        e.continues = false;
        const std::string_view line = trimmed(text.substr(pos, end.contentEnd - pos));

        if (first && (line == Header || line == Regedit4Header)) {
            e.kind = Kind::Header;
        } else if (line.empty()) {
            // A run of blank lines is one entry, so that a file of them is passed quickly.
            e.kind = Kind::Blank;
            size_t blankEnd = e.end;
            while (blankEnd < text.size() && isBlankOrBreak(text[blankEnd]))
                ++blankEnd;
            if (blankEnd == text.size()) {
                e.end = text.size();
            } else {
                const size_t lastBreak = text.find_last_of("\r\n", blankEnd);
                if (lastBreak != std::string_view::npos && lastBreak + 1 > e.end)
                    e.end = lastBreak + 1;
            }
        } else if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            e.kind = Kind::Key;
            e.name = line.substr(1, line.size() - 2);
            inKey = equalsIgnoringCase(e.name, keyPath);
        } else if (line.front() == '"' || line.front() == '@') {
            if (auto value = parseValue(line)) {
                e.kind = Kind::Value;
                e.name = std::move(value->name);
                if (continuesOnNextLine(value->data)) {
                    std::string data(value->data);
                    while (data.ends_with('\\')) {
                        if (e.end == text.size()) {
                            e.continues = true;
                            break;
                        }
                        const LineEnd next = lineBreaks.after(e.end);
                        const std::string_view nextLine =
                            trimmed(text.substr(e.end, next.contentEnd - e.end));
                        // A blank line ends the data, whatever its last line ends with.
                        if (nextLine.empty()) {
                            e.continues = true;
                            break;
                        }
                        data.pop_back();
                        data += nextLine;
                        e.contentEnd = next.contentEnd;
                        e.end = next.next;
                    }
                    e.dword = parseDwordData(data);
                } else {
                    e.dword = parseDwordData(value->data);
                }
            }
        }
        e.inKey = inKey;
        visit(e);
    }
}

std::string RegDocument::lineBreak() const
{
    const LineEnd end = LineBreaks(text_).after(0);
    if (end.contentEnd == text_.size())
        return "\n";
    return text_.substr(end.contentEnd, end.next - end.contentEnd);
}

bool RegDocument::Entry::isValue(std::string_view valueName) const
{
    return kind == Kind::Value && inKey && equalsIgnoringCase(name, valueName);
}

std::optional<uint32_t> RegDocument::dword(std::string_view keyPath,
                                           std::string_view valueName) const
{
    return dwords(keyPath, {&valueName, 1}).front();
}

std::vector<std::optional<uint32_t>>
RegDocument::dwords(std::string_view keyPath, std::span<const std::string_view> valueNames) const
{
    std::vector<std::optional<uint32_t>> found(valueNames.size());
    forEachEntry(keyPath, [&](const Entry& e) {
        for (size_t i = 0; i < valueNames.size(); ++i) {
            if (e.isValue(valueNames[i]))
                found[i] = e.dword;
        }
    });
    return found;
}

void RegDocument::setDword(std::string_view keyPath, std::string_view valueName, uint32_t value)
{
    const NamedDword named{std::string(valueName), value};
    setDwords(keyPath, {&named, 1});
}

void RegDocument::setDwords(std::string_view keyPath, std::span<const NamedDword> values)
{
    if (text_.find_first_not_of(" \t\r\n") == std::string::npos)
        text_.clear();
    const std::string eol = lineBreak();

    // A name given twice is set once, to its later value.
    std::vector<NamedDword> unique;
    for (const NamedDword& value : values) {
        const auto same = std::ranges::find_if(
            unique, [&](const NamedDword& u) { return equalsIgnoringCase(u.name, value.name); });
        if (same != unique.end())
            *same = value;
        else
            unique.push_back(value);
    }

    // Where the values and the key's last line are, and what the file begins and ends with,
    // all found in one pass.
    struct Span {
        size_t begin = 0, contentEnd = 0, end = 0;
        bool continues = false;
    };
    std::vector<std::optional<Span>> matches(unique.size());
    std::optional<Span> lastOfKey;
    std::optional<Kind> firstKind;
    Kind lastKind = Kind::Blank;
    forEachEntry(keyPath, [&](const Entry& e) {
        if (!firstKind)
            firstKind = e.kind;
        lastKind = e.kind;
        const Span span{e.begin, e.contentEnd, e.end, e.continues};
        for (size_t i = 0; i < unique.size(); ++i) {
            if (e.isValue(unique[i].name))
                matches[i] = span;
        }
        if (e.inKey && e.kind != Kind::Blank)
            lastOfKey = span;
    });

    // New values go after the key's last line, or into a new key at the end. Everything
    // that changes lies at or before that point, so it is changed from the back.
    // Lines put between others end as the line before them does: a lone CR before an LF
    // would merge with it into one line break.
    const std::string addedEnd =
        lastOfKey && lastOfKey->end > lastOfKey->contentEnd
            ? text_.substr(lastOfKey->contentEnd, lastOfKey->end - lastOfKey->contentEnd)
            : eol;
    std::string added;
    for (size_t i = 0; i < unique.size(); ++i) {
        if (!matches[i])
            added += formatValue(unique[i].name, unique[i].value) + addedEnd;
    }
    if (!added.empty() && lastOfKey) {
        std::string before = lastOfKey->end == lastOfKey->contentEnd ? eol : "";
        // A blank line ends binary data that the file leaves waiting for another line.
        if (lastOfKey->continues)
            before += addedEnd;
        text_.insert(lastOfKey->end, before + added);
    } else if (!added.empty()) {
        if (!text_.empty() && !text_.ends_with('\n') && !text_.ends_with('\r'))
            text_ += eol;
        // An LF right after a lone CR only completes that line's break, so it takes two.
        if (firstKind && lastKind != Kind::Blank)
            text_ += text_.ends_with('\r') && eol.starts_with('\n') ? eol + eol : eol;
        text_ += "[" + std::string(keyPath) + "]" + eol + added;
    }

    std::vector<size_t> replaced;
    for (size_t i = 0; i < unique.size(); ++i) {
        if (matches[i])
            replaced.push_back(i);
    }
    std::ranges::sort(replaced, std::greater{}, [&](size_t i) { return matches[i]->begin; });
    for (size_t i : replaced) {
        text_.replace(matches[i]->begin, matches[i]->contentEnd - matches[i]->begin,
                      formatValue(unique[i].name, unique[i].value));
    }

    if (firstKind != Kind::Header)
        text_.insert(0, std::string(Header) + eol + eol);
}

} // namespace settings
