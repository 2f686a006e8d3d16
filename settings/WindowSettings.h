#pragma once

#include "platform/RadioButton.h"
#include "settings/WindowPlacement.h"

#include <QWidget>
#include <array>

namespace settings {

// The meter window's parts that persist.
struct PersistentWindow {
    QWidget* window;                                    // its outer top-left corner: pos()/move()
    std::array<platform::RadioButton*, 5> radioButtons; // RadioButton1..RadioButton5
};

// Reads key "Quorvel" in one file read and applies Top, Left, then RadioButton1 to 5 in order, so a
// checked button clears its siblings and emits turnedChecked(). Unreadable values take defaults, an
// unreachable position (100, 100); where windows can't know their position the system places them.
void LoadWindowSettings(const PersistentWindow& window,
                        const Desktop& desktop = Desktop::current());

// Writes the same values in the same order, all in one file change, waiting at most 2 s for another
// copy's write (then the file keeps what it held); Top and Left only where windows know their
// position. Returns whether the values were saved.
bool SaveWindowSettings(const PersistentWindow& window,
                        const Desktop& desktop = Desktop::current());

} // namespace settings
