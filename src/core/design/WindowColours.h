#pragma once
// The colours both dictionary windows are drawn in; the artwork is painted in them too.
#include "WindowDesign.h"

namespace quorvane::windowcolours {

constexpr Argb kBackground = 0xFF4A7AC9; // the windows' blue
constexpr Argb kFrame = 0xFF66B3DD;      // the boxes' frames
constexpr Argb kLine = 0xFF4053FF;
constexpr Argb kMeaningFill = 0xFFFFFFC0;
constexpr DesignColour kMeaning = fixedColour(kMeaningFill);
constexpr DesignColour kWindow = systemColour(SystemColour::WindowBackground);
constexpr DesignColour kTooltip = systemColour(SystemColour::TooltipBackground);
constexpr DesignColour kButtonFace = systemColour(SystemColour::ButtonFace);

} // namespace quorvane::windowcolours
