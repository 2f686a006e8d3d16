#include "MyFunctions.h"

#include <stdexcept>
#include <windows.h>

// The settings store on Windows: the user's registry, HKEY_CURRENT_USER\Software\<keyName>, one
// REG_DWORD per value. Every call opens the key, reads or writes one value and closes it again.

namespace settings {

namespace {

std::wstring wide(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         int(utf8.size()), nullptr, 0);
    if (size <= 0)
        throw std::invalid_argument("not UTF-8");
    std::wstring text(size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), size);
    return text;
}

std::wstring keyPath(const std::string& keyName)
{
    return L"Software\\" + wide(keyName);
}

// Closes the key when it goes; the key is not flushed, the system writes it out in its time.
struct OpenKey {
    HKEY key = nullptr;
    ~OpenKey()
    {
        if (key)
            RegCloseKey(key);
    }
};

std::optional<uint32_t> readDword(const std::string& keyName, const std::string& valueName)
{
    const std::wstring path = keyPath(keyName);
    OpenKey open;
    // Read-only and never creating: the widest access first, then ever narrower ones.
    for (REGSAM access : {REGSAM(KEY_READ), REGSAM(0x20009), REGSAM(KEY_QUERY_VALUE)}) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &open.key) == ERROR_SUCCESS)
            break;
        open.key = nullptr;
    }
    if (!open.key)
        return std::nullopt;
    DWORD type = 0;
    BYTE bytes[4] = {};
    DWORD size = sizeof bytes;
    if (RegQueryValueExW(open.key, wide(valueName).c_str(), nullptr, &type, bytes, &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof bytes)
        return std::nullopt;
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

bool writeDword(const std::string& keyName, const std::string& valueName, uint32_t value)
{
    OpenKey open;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, keyPath(keyName).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &open.key,
                        nullptr) != ERROR_SUCCESS) {
        open.key = nullptr;
        return false;
    }
    const BYTE bytes[4] = {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
    return RegSetValueExW(open.key, wide(valueName).c_str(), 0, REG_DWORD, bytes, sizeof bytes) ==
           ERROR_SUCCESS;
}

template <typename Call> auto guarded(Call call, decltype(call()) onFailure) noexcept
{
    try {
        return call();
    } catch (...) {
        return onFailure;
    }
}

} // namespace

bool WriteIntegerSetting(const std::string& keyName, const std::string& valueName,
                         int32_t value) noexcept
{
    return guarded([&] { return writeDword(keyName, valueName, uint32_t(value)); }, false);
}

bool WriteBoolSetting(const std::string& keyName, const std::string& valueName, bool value) noexcept
{
    return guarded([&] { return writeDword(keyName, valueName, value ? 1 : 0); }, false);
}

int32_t ReadIntegerSetting(const std::string& keyName, const std::string& valueName,
                           int32_t defaultValue) noexcept
{
    const auto stored = guarded([&] { return readDword(keyName, valueName); }, std::nullopt);
    return stored ? int32_t(*stored) : defaultValue;
}

bool ReadBoolSetting(const std::string& keyName, const std::string& valueName,
                     bool defaultValue) noexcept
{
    const auto stored = guarded([&] { return readDword(keyName, valueName); }, std::nullopt);
    return stored ? *stored != 0 : defaultValue;
}

std::vector<std::optional<uint32_t>>
ReadDwordSettings(const std::string& keyName, const std::vector<std::string>& valueNames) noexcept
{
    std::vector<std::optional<uint32_t>> found(valueNames.size());
    for (size_t i = 0; i < valueNames.size(); ++i)
        found[i] = guarded([&] { return readDword(keyName, valueNames[i]); }, std::nullopt);
    return found;
}

// The registry takes each value on its own and needs no waiting for other writers: every value
// is written, and the result says whether all of them were.
bool WriteDwordSettings(const std::string& keyName, const std::vector<NamedDword>& values,
                        Deadline) noexcept
{
    bool all = true;
    for (const NamedDword& value : values)
        all = guarded([&] { return writeDword(keyName, value.name, value.value); }, false) && all;
    return all;
}

} // namespace settings
