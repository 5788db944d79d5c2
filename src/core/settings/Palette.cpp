#include "Palette.h"

#include "SettingsValues.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

struct Anchor {
    int column;
    Rgb rgb;
};

// The hue circle; column 258 carries the default meaning colour (255, 238, 0).
constexpr std::array<Anchor, 8> kAnchors = {{{0, {255, 0, 0}},
                                             {46, {255, 0, 255}},
                                             {100, {0, 0, 255}},
                                             {148, {0, 255, 255}},
                                             {202, {0, 255, 0}},
                                             {253, {255, 255, 0}},
                                             {258, {255, 238, 0}},
                                             {299, {255, 6, 0}}}};

constexpr int kWhiteFrom = 300;
constexpr int kDarkFrom = 310;

struct Strip {
    std::array<std::int32_t, kPaletteWidth> colour{};
    std::array<Rgb, kPaletteWidth> rgb{};
};

const Strip& strip() {
    static const Strip s = [] {
        Strip t;
        for (int x = 0; x < kPaletteWidth; ++x) {
            Rgb c;
            if (x >= kDarkFrom) {
                c = {10, 10, 10};
            } else if (x >= kWhiteFrom) {
                c = {255, 255, 255};
            } else {
                std::size_t i = 0;
                while (i + 2 < kAnchors.size() && x >= kAnchors[i + 1].column)
                    ++i;
                const Anchor& a = kAnchors[i];
                const Anchor& b = kAnchors[i + 1];
                const double u = double(x - a.column) / double(b.column - a.column);
                const double s = u * u * (3 - 2 * u); // slow near both anchors, fast between
                const auto channel = [s](int from, int to) {
                    return static_cast<int>(std::lround(from + (to - from) * s));
                };
                c = {channel(a.rgb.red, b.rgb.red), channel(a.rgb.green, b.rgb.green),
                     channel(a.rgb.blue, b.rgb.blue)};
            }
            t.rgb[x] = c;
            t.colour[x] = colourValue(c);
        }
        return t;
    }();
    return s;
}

} // namespace

Rgb paletteColumnRgb(int column) { return strip().rgb[std::clamp(column, 0, kPaletteWidth - 1)]; }

std::int32_t paletteColour(int position) {
    return strip().colour[std::clamp(position / kTwipsPerPixel, 0, kPaletteWidth - 1)];
}

int palettePosition(std::int32_t colour) {
    for (int p = kColourSliderMax; p > 0; --p)
        if (paletteColour(p) == colour)
            return p;
    return 0;
}

int paletteSliderPosition(double twipsX) {
    if (std::isnan(twipsX))
        return 0;
    return static_cast<int>(std::clamp(roundHalfEven(twipsX), 0.0, double(kColourSliderMax)));
}

} // namespace quorvane
