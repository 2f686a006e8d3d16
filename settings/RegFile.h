#pragma once

#include "settings/RegDocument.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// A settings file's bytes, in whichever encoding they come (see RegEncoding.h), read and
// changed as a RegDocument.

// The REG_DWORD values `valueNames` of the key `keyPath`, in their order; nullopt for
// each that is not there.
std::vector<std::optional<uint32_t>> dwordsInFile(std::string_view bytes, std::string_view keyPath,
                                                  std::span<const std::string_view> valueNames);

// The file `bytes` (nullopt when there is none yet) with each value set in turn, in the
// file's own encoding; nullopt when the text cannot be stored in that encoding.
std::optional<std::string> fileWithDwords(std::optional<std::string_view> bytes,
                                          std::string_view keyPath,
                                          std::span<const NamedDword> values);

} // namespace settings
