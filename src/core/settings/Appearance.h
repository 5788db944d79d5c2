#pragma once
// The widget-free rules of applying appearance: colour values, style codes, and
// "0 leaves the property unchanged".
#include <array>
#include <cstdint>
#include <optional>

namespace quorvane {

struct Settings;

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour value: red + 256 * green + 65536 * blue.
constexpr std::int32_t colourValue(Rgb c) { return c.red + 256 * c.green + 65536 * c.blue; }

// The colour of a value, or nullopt when the value is no colour (negative, or above
// 0xFFFFFF): that one assignment is skipped. 0 is black, but callers never apply 0.
std::optional<Rgb> colourRgb(std::int32_t value);

// A colour or size of 0 means "leave this property as it is".
constexpr bool leavesUnchanged(std::int32_t value) { return value == 0; }

struct FontStyle {
    bool bold = false, italic = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

// 0 Regular, 1 Italic, 2 Bold, 3 Bold Italic; any other code is regular.
constexpr FontStyle styleFlags(int code) {
    switch (code) {
    case 1: return {false, true};
    case 2: return {true, false};
    case 3: return {true, true};
    default: return {};
    }
}
constexpr int styleCode(FontStyle s) { return (s.bold ? 2 : 0) + (s.italic ? 1 : 0); }

// A text box's point size as the dialog notes it: nearest whole size, halves to even.
std::int16_t wholeFontSize(double pointSize);

enum AppearanceWindow : std::int16_t { kLargeWindow = 1, kCompactWindow = 2 };

// One applyAppearance call: window 1 is the large window, any other the compact one.
struct AppearanceCall {
    std::int16_t window = kLargeWindow;
    std::int32_t searchBoxColour = 0;
    std::int32_t wordListColour = 0; // ignored by the compact window
    std::int32_t meaningColour = 0;
    std::int32_t fontColour = 0;
    std::int16_t fontSize = 0;
    std::int16_t styleCode = 0; // always applied
    friend bool operator==(const AppearanceCall&, const AppearanceCall&) = default;
};

// Notes in `s` what a call to the large window leaves on show: each colour it applies
// (not 0, and a colour at all), a size above 0, and the style as its code 0 to 3.
void noteAppearance(Settings& s, const AppearanceCall& call);

// What the settings load applies: all six values to the large window, then the
// same to the compact window with 0 as word list colour.
std::array<AppearanceCall, 2> loadAppearanceCalls(const Settings& s);

} // namespace quorvane
