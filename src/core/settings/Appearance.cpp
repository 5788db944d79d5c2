#include "Appearance.h"

#include "SettingsKeys.h"
#include "SettingsValues.h"

#include <cmath>

namespace quorvane {

std::optional<Rgb> colourRgb(std::int32_t value) {
    if (value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return Rgb{value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF};
}

std::int16_t wholeFontSize(double pointSize) {
    const double r = roundHalfEven(pointSize);
    if (!std::isfinite(r) || r < -32768 || r > 32767)
        return 0;
    return static_cast<std::int16_t>(r);
}

std::array<AppearanceCall, 2> loadAppearanceCalls(const Settings& s) {
    AppearanceCall large{kLargeWindow,    s.Color_SearchBox, s.Color_WordList,
                         s.Color_Meaning, s.Font_Color,      wholeFontSize(s.Font_Size),
                         s.Font_Style};
    AppearanceCall compact = large;
    compact.window = kCompactWindow;
    compact.wordListColour = 0;
    return {large, compact};
}

} // namespace quorvane
