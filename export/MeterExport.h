#pragma once

#include "drawing/MeterState.h"
#include "export/CleanupSets.h"

#include <QImage>

namespace exporting {

// The picture that the copy button makes of the state: the 1:1 picture as the window shows it,
// shrunk to the state's size and cleaned up in the colour of its background.
QImage copyPicture(const drawing::MeterState& state);

// The picture resampled with Lanczos3 to the clean-up set's size, then every
// pixel of the set painted with `paint`.
QImage shrinkAndCleanUp(const QImage& picture, const CleanupSet& set, QRgb paint);

// Replaces the clipboard's contents with the picture.
// Throws platform::Error when the clipboard cannot be taken.
void putOnClipboard(const QImage& picture);

} // namespace exporting
