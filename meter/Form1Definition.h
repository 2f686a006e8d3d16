/*
 * Declares the meter window's control table together with its caption, client size and default
 * font for the form builder.
 */
#pragma once

#include "platform/FontDefinition.h"
#include "platform/FormBuilder.h"

#include <span>

namespace meter {

std::span<const platform::ControlDefinition> Form1Controls();

inline constexpr const char* Form1Caption = "Quorvel";
inline constexpr int Form1ClientWidth = 325;
inline constexpr int Form1ClientHeight = 223;
inline constexpr platform::FontDefinition Form1Font{"Arial", 13, false, false, qRgb(0, 0, 0)};

} // namespace meter
