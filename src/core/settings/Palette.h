#pragma once
// The colour strip under the settings dialog's colour sliders, and how a slider
// position maps to a colour value. Every row of the 320 x 8 strip is the same.
#include "Appearance.h"
#include "SettingsKeys.h"

#include <array>
#include <cstdint>

namespace quorvane {

inline constexpr int kPaletteWidth = 320; // pixels
inline constexpr int kPaletteHeight = 8;
inline constexpr int kTwipsPerPixel = 15;
// colour sliders run 0..4790 twips, as the key table offers them
inline constexpr int kColourSliderMax = settingKey(SettingId::Color_SearchBox).dialogMax;

// Where the dialog's Reset puts the sliders: search box, word list, meaning, text colour;
// then the size slider and the style box.
inline constexpr std::array<int, 4> kResetColourPositions = {4550, 4550, 3870, 4700};
inline constexpr int kResetFontSize = 10;
inline constexpr int kResetStyleCode = 0;

// Colour of a strip column (0..319; outside values take the nearest end).
Rgb paletteColumnRgb(int column);

// Colour value at colour slider position `position` (twips): column position div 15.
std::int32_t paletteColour(int position);

// The last slider position 0..4790 whose colour is `colour`; 0 when the strip lacks it.
int palettePosition(std::int32_t colour);

// The slider position for a press at `twipsX` on the strip: nearest whole twip, kept
// within 0..4790 (the strip is a few twips wider than the slider's range).
int paletteSliderPosition(double twipsX);

} // namespace quorvane
