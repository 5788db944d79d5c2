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

void noteAppearance(Settings& s, const AppearanceCall& call) {
    const auto note = [](std::int32_t& kept, std::int32_t value) {
        if (!leavesUnchanged(value) && colourRgb(value))
            kept = value;
    };
    note(s.Color_SearchBox, call.searchBoxColour);
    note(s.Color_WordList, call.wordListColour);
    note(s.Color_Meaning, call.meaningColour);
    note(s.Font_Color, call.fontColour);
    if (call.fontSize > 0)
        s.Font_Size = call.fontSize;
    s.Font_Style = static_cast<std::int16_t>(styleCode(styleFlags(call.styleCode)));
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
