#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace settings {

// A settings file's bytes, in whichever encoding they come (see RegEncoding.h), read and
// changed as a RegDocument.

// The REG_DWORD value `valueName` of the key `keyPath`; nullopt when there is none.
std::optional<uint32_t> dwordInFile(std::string_view bytes, std::string_view keyPath,
                                    std::string_view valueName);

struct NamedDword {
    std::string name;
    uint32_t value;
};

// The file `bytes` (nullopt when there is none yet) with each value set in turn, in the
// file's own encoding; nullopt when the text cannot be stored in that encoding.
std::optional<std::string> fileWithDwords(std::optional<std::string_view> bytes,
                                          std::string_view keyPath,
                                          std::span<const NamedDword> values);

} // namespace settings
