/*
 * Typed setting reads and writes on top of the settings file: names are checked, the key is mapped
 * to a file and a key path, reads parse the whole file, and writes go through replaceFileLocked's
 * locked read-modify-write. Every public function is noexcept, turning an exception into defaults
 * or false.
 */
#include "MyFunctions.h"

#include "AtomicFile.h"
#include "RegEncoding.h"
#include "RegFile.h"
#include "SettingsLocation.h"

#include <optional>

namespace settings {

namespace {

// A value name must fit on one line of the file.
bool isUsableValueName(const std::string& name)
{
    // The string is built with length 3 so that the NUL is part of the set; a plain literal would
    // end at it.
    return isValidUtf8(name) && name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::optional<uint32_t> readDword(const std::string& keyName, const std::string& valueName)
{
    // ReadDwordSettings returns one entry per name asked for, so front() is always there.
    return ReadDwordSettings(keyName, {valueName}).front();
}

bool writeDword(const std::string& keyName, const std::string& valueName, uint32_t value)
{
    return WriteDwordSettings(keyName, {{valueName, value}},
                              std::chrono::steady_clock::now() + WriteTimeout);
}

} // namespace

bool WriteIntegerSetting(const std::string& keyName, const std::string& valueName,
                         int32_t value) noexcept
{
    return writeDword(keyName, valueName, static_cast<uint32_t>(value));
}

bool WriteBoolSetting(const std::string& keyName, const std::string& valueName, bool value) noexcept
{
    return writeDword(keyName, valueName, value ? 1 : 0);
}

int32_t ReadIntegerSetting(const std::string& keyName, const std::string& valueName,
                           int32_t defaultValue) noexcept
{
    const auto stored = readDword(keyName, valueName);
    // The cast round-trips WriteIntegerSetting's: -1 is stored as 0xFFFFFFFF and read back as -1.
    return stored ? static_cast<int32_t>(*stored) : defaultValue;
}

bool ReadBoolSetting(const std::string& keyName, const std::string& valueName,
                     bool defaultValue) noexcept
{
    const auto stored = readDword(keyName, valueName);
    // Any nonzero value reads as true, not only 1.
    return stored ? *stored != 0 : defaultValue;
}

std::vector<std::optional<uint32_t>>
ReadDwordSettings(const std::string& keyName, const std::vector<std::string>& valueNames) noexcept
{
    std::vector<std::optional<uint32_t>> found(valueNames.size());
    try {
        std::vector<std::string_view> usable;
        std::vector<size_t> positions;
        // positions[i] records where usable[i] came from, so each result lands at the index of its
        // name; unusable names stay nullopt.
        for (size_t i = 0; i < valueNames.size(); ++i) {
            if (isUsableValueName(valueNames[i])) {
                usable.push_back(valueNames[i]);
                positions.push_back(i);
            }
        }
        const auto path = settingsFilePath(keyName);
        const auto bytes = path ? readWholeFile(*path) : std::nullopt;
        // No file, or no usable name: every entry stays nullopt and the file is not parsed.
        if (!bytes || usable.empty())
            return found;
        const auto values = dwordsInFile(*bytes, registryKeyPath(keyName), usable);
        for (size_t i = 0; i < usable.size(); ++i)
            found[positions[i]] = values[i];
    } catch (...) {
        found.assign(valueNames.size(), std::nullopt);
    }
    return found;
}

bool WriteDwordSettings(const std::string& keyName, const std::vector<NamedDword>& values,
                        Deadline deadline) noexcept
{
    try {
        for (const NamedDword& value : values) {
            // One bad name rejects the whole write before the file is touched.
            if (!isUsableValueName(value.name))
                return false;
        }
        const auto path = settingsFilePath(keyName);
        if (!path)
            return false;
        return replaceFileLocked(
            *path,
            [&](std::optional<std::string_view> current) {
                // Runs under the lock with the file's content at that moment, so the new content
                // is built from what is on disk then, not from an earlier read.
                return fileWithDwords(current, registryKeyPath(keyName), values);
            },
            deadline);
    } catch (...) {
        return false;
    }
}

} // namespace settings
