#pragma once

#include "BatchFile.h"

#include <QString>
#include <vector>

namespace app {

// Draws the pictures and writes each as a single call would, in the order given.
// Stops at the first picture that cannot be drawn or written, keeping those written
// before it; returns the fault with the line of its row ("line 4: ..."), empty on success.
QString writeBatch(const std::vector<BatchPicture>& pictures);

} // namespace app
