#include "SystemErrorText.h"

// SystemErrorText itself comes from SystemErrorTextPosix.cpp or SystemErrorTextWindows.cpp.

namespace platform {

std::string TrimSystemMessage(std::string text)
{
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        if (last != ' ' && last != '.' && last >= 0x20 && last != 0x7F)
            break;
        text.pop_back();
    }
    return text;
}

} // namespace platform
