#pragma once
// The large window's design: client size and control places in twips.
#include "DesignTable.h"

namespace quorvane {

constexpr int kBigClientWidthTwips = 8010;
constexpr int kBigClientHeightTwips = 6480;

std::span<const ControlPlace> bigSizeDesign();

} // namespace quorvane
