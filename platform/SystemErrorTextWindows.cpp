#include "SystemErrorText.h"

#include <windows.h>

namespace platform {

// In the ANSI code page, which is what Qt's fromLocal8Bit reads on Windows.
std::string SystemErrorText(int error)
{
    char* buffer = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(error), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length ? std::string(buffer, length) : "Error " + std::to_string(error);
    LocalFree(buffer);
    return TrimSystemMessage(std::move(text));
}

} // namespace platform
