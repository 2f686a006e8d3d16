#pragma once

#include <string>

namespace platform {

// The system's description of an error code (errno; GetLastError on Windows), fit to follow a
// sentence of our own: trailing blanks, control characters and full stops removed.
std::string SystemErrorText(int error);

// `text` without trailing blanks, control characters and full stops.
std::string TrimSystemMessage(std::string text);

} // namespace platform
