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
    return isValidUtf8(name) && name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::optional<uint32_t> readDword(const std::string& keyName, const std::string& valueName)
{
    try {
        if (!isUsableValueName(valueName))
            return std::nullopt;
        const auto path = settingsFilePath(keyName);
        if (!path)
            return std::nullopt;
        const auto bytes = readWholeFile(*path);
        if (!bytes)
            return std::nullopt;
        return dwordInFile(*bytes, registryKeyPath(keyName), valueName);
    } catch (...) {
        return std::nullopt;
    }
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
    return stored ? static_cast<int32_t>(*stored) : defaultValue;
}

bool ReadBoolSetting(const std::string& keyName, const std::string& valueName,
                     bool defaultValue) noexcept
{
    const auto stored = readDword(keyName, valueName);
    return stored ? *stored != 0 : defaultValue;
}

bool WriteDwordSettings(const std::string& keyName, const std::vector<NamedDword>& values,
                        Deadline deadline) noexcept
{
    try {
        for (const NamedDword& value : values) {
            if (!isUsableValueName(value.name))
                return false;
        }
        const auto path = settingsFilePath(keyName);
        if (!path)
            return false;
        return replaceFileLocked(
            *path,
            [&](std::optional<std::string_view> current) {
                return fileWithDwords(current, registryKeyPath(keyName), values);
            },
            deadline);
    } catch (...) {
        return false;
    }
}

} // namespace settings
