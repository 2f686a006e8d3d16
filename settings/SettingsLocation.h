#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// $XDG_CONFIG_HOME, or $HOME/.config when it is unset, empty or relative (as the XDG rules say),
// with the home from the user database when $HOME is unusable too; nullopt when none is known.
std::optional<std::filesystem::path> configHome();

// <config home>/<first part of keyName>/settings.reg, holding `Software\<keyName>` and subkeys;
// nullopt without a config home or for an unusable key name (empty parts, a first part that is no
// plain folder name, invalid UTF-8, control characters).
std::optional<std::filesystem::path> settingsFilePath(std::string_view keyName);

// The key as named inside the file: HKEY_CURRENT_USER\Software\<keyName>.
std::string registryKeyPath(std::string_view keyName);

} // namespace settings
