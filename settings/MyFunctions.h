#pragma once

#include "settings/AtomicFile.h"
#include "settings/RegFile.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace settings {

// Per-user settings store. On Windows it is the registry key HKEY_CURRENT_USER\Software\<keyName>
// (MyFunctionsRegistry.cpp). Elsewhere key `Software\<keyName>` is a .reg file (SettingsLocation.h,
// RegDocument.h) of REG_DWORD values, bools as 1/0, names UTF-8; nothing is cached between calls.
// Nothing throws: writes return false leaving the file as it was, waiting up to WriteTimeout for
// other writers; reads return `defaultValue` on any failure and never create anything.

inline constexpr auto WriteTimeout = std::chrono::seconds(5);

bool WriteIntegerSetting(const std::string& keyName, const std::string& valueName,
                         int32_t value) noexcept;
bool WriteBoolSetting(const std::string& keyName, const std::string& valueName,
                      bool value) noexcept;
int32_t ReadIntegerSetting(const std::string& keyName, const std::string& valueName,
                           int32_t defaultValue) noexcept;
// True for any stored value other than 0.
bool ReadBoolSetting(const std::string& keyName, const std::string& valueName,
                     bool defaultValue) noexcept;

// Reads several values from one reading of the file, in the order of `valueNames`;
// nullopt for each that cannot be read.
std::vector<std::optional<uint32_t>>
ReadDwordSettings(const std::string& keyName, const std::vector<std::string>& valueNames) noexcept;

// Sets each of `values` in turn, all in one change of the file, waiting for another
// process's write to end until `deadline`. False, with nothing written, on any failure.
bool WriteDwordSettings(const std::string& keyName, const std::vector<NamedDword>& values,
                        Deadline deadline) noexcept;

} // namespace settings
