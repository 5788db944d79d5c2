#pragma once
// The large window's design: client size, controls, pictures and drawn elements.
#include "DesignTable.h"

namespace quorvane {

constexpr int kBigClientWidthTwips = 8010;
constexpr int kBigClientHeightTwips = 6480;
// The Armenian direction narrows the search-box frame to leave room for the keyboard button.
constexpr int kBigSearchFrameWidth = 4815;
constexpr int kBigSearchFrameWidthArm = 4215;

std::span<const ControlPlace> bigSizeDesign();
std::span<const ControlArt> bigSizeArt();
std::span<const DrawnElement> bigSizeDrawn();

} // namespace quorvane
