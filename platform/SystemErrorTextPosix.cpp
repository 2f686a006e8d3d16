/*
 * Describes errno codes through the generic category, trimmed to follow a sentence.
 */
#include "SystemErrorText.h"

#include <system_error>

namespace platform {

std::string SystemErrorText(int error)
{
    return TrimSystemMessage(std::generic_category().message(error));
}

} // namespace platform
