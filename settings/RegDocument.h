#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

struct NamedDword {
    std::string name;
    uint32_t value;
};

// A .reg file's text as regedit writes it, e.g. [HKEY_CURRENT_USER\Software\Quorvel] followed by
// "Top"=dword:00000064, lines ending in LF, CR LF or CR. Only REG_DWORD values are parsed; every
// other line is kept byte for byte, so a set changes only its own line. Keys and names match
// ignoring ASCII case and the last duplicate wins, as on import.
class RegDocument {
public:
    static constexpr std::string_view Header = "Windows Registry Editor Version 5.00";

    explicit RegDocument(std::string text = {});

    const std::string& text() const { return text_; }

    // The value's 32 bits when it is a REG_DWORD (written `dword:` or as four bytes of
    // `hex(4):`); nullopt when it is missing or of another type.
    std::optional<uint32_t> dword(std::string_view keyPath, std::string_view valueName) const;
    // The same for several values at once, in the order of `valueNames`.
    std::vector<std::optional<uint32_t>> dwords(std::string_view keyPath,
                                                std::span<const std::string_view> valueNames) const;

    // Replaces the value of that name whatever its type, or adds it at the end of its key,
    // adding the key (and the file's first line) when missing. Value names must not hold
    // line breaks or NUL.
    void setDword(std::string_view keyPath, std::string_view valueName, uint32_t value);
    // Sets each value as setDword would, in one pass over the text; of a name given twice,
    // the later value counts.
    void setDwords(std::string_view keyPath, std::span<const NamedDword> values);

private:
    enum class Kind { Header, Blank, Key, Value, Other };

    // One logical line: a physical line and, for binary data, the lines that continue it.
    struct Entry {
        size_t begin = 0;
        size_t contentEnd = 0; // before the last line break
        size_t end = 0;        // after it
        Kind kind = Kind::Other;
        std::string name; // the key path of a Key, the value name of a Value
        std::optional<uint32_t> dword;
        bool inKey = false;     // whether it lies in the key being looked for
        bool continues = false; // binary data whose last line asks for one more

        bool isValue(std::string_view valueName) const;
    };

    // Calls `visit` with each entry in turn, one at a time, so that a large file costs no
    // memory beyond its text.
    template <typename Visit> void forEachEntry(std::string_view keyPath, Visit&& visit) const;
    std::string lineBreak() const;

    std::string text_;
};

} // namespace settings
