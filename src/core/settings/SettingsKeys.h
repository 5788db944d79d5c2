#pragma once
// The eleven settings keys in file order, with their kinds, defaults and ranges:
// the one table the file writer, the loader and the settings dialog read.
#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

enum class SettingId : int {
    Sound_WordImported,
    Sound_Button,
    Sound_Tabs,
    Sound_SmallSizeDic,
    Sound_LargeSizeDic,
    Color_SearchBox,
    Color_WordList,
    Color_Meaning,
    Font_Color,
    Font_Size,
    Font_Style,
};

enum class SettingKind {
    Sound,  // Boolean: "1"/"0" in the file; a number or True/False when read
    Colour, // red + 256 * green + 65536 * blue, 32-bit signed
    Size,   // point size, 16-bit signed when read; may carry a fraction when saved
    Style,  // 0 Regular, 1 Italic, 2 Bold, 3 Bold Italic
};

struct SettingKey {
    SettingId id;
    std::string_view name; // key in the file, also the flag's name
    SettingKind kind;
    double defaultValue;
    // What the loader accepts (after rounding); a value outside fails the load.
    double loadMin, loadMax;
    // What the settings dialog offers: check box states, colour slider positions,
    // size slider positions, style box items.
    int dialogMin, dialogMax;
};

inline constexpr double kInt32Min = -2147483648.0;
inline constexpr double kInt32Max = 2147483647.0;
inline constexpr double kInt16Min = -32768.0;
inline constexpr double kInt16Max = 32767.0;

inline constexpr std::array<SettingKey, 11> kSettingKeys = {{
    {SettingId::Sound_WordImported, "Sound_WordImported", SettingKind::Sound, 1, 0, 1, 0, 1},
    {SettingId::Sound_Button, "Sound_Button", SettingKind::Sound, 1, 0, 1, 0, 1},
    {SettingId::Sound_Tabs, "Sound_Tabs", SettingKind::Sound, 1, 0, 1, 0, 1},
    {SettingId::Sound_SmallSizeDic, "Sound_SmallSizeDic", SettingKind::Sound, 1, 0, 1, 0, 1},
    {SettingId::Sound_LargeSizeDic, "Sound_LargeSizeDic", SettingKind::Sound, 1, 0, 1, 0, 1},
    {SettingId::Color_SearchBox, "Color_SearchBox", SettingKind::Colour, 16777215, kInt32Min,
     kInt32Max, 0, 4790},
    {SettingId::Color_WordList, "Color_WordList", SettingKind::Colour, 16777215, kInt32Min,
     kInt32Max, 0, 4790},
    {SettingId::Color_Meaning, "Color_Meaning", SettingKind::Colour, 61183, kInt32Min, kInt32Max, 0,
     4790},
    {SettingId::Font_Color, "Font_Color", SettingKind::Colour, 657930, kInt32Min, kInt32Max, 0,
     4790},
    {SettingId::Font_Size, "Font_Size", SettingKind::Size, 10, kInt16Min, kInt16Max, 8, 16},
    {SettingId::Font_Style, "Font_Style", SettingKind::Style, 0, kInt16Min, kInt16Max, 0, 3},
}};

constexpr const SettingKey& settingKey(SettingId id) { return kSettingKeys[static_cast<int>(id)]; }

// The five sound switches and the six appearance values. Sound flags are off and
// appearance values 0 ("leave unchanged") until something sets them.
struct Settings {
    bool Sound_WordImported = false;
    bool Sound_Button = false;
    bool Sound_Tabs = false;
    bool Sound_SmallSizeDic = false;
    bool Sound_LargeSizeDic = false;
    std::int32_t Color_SearchBox = 0;
    std::int32_t Color_WordList = 0;
    std::int32_t Color_Meaning = 0;
    std::int32_t Font_Color = 0;
    double Font_Size = 0; // whole after a load; the size a text box reports may be 9.75
    std::int16_t Font_Style = 0;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults of the table.
Settings defaultSettings();

// Reads or sets one value by key; Booleans as 0 and 1, and setValue expects a
// value within the key's load range.
double settingValue(const Settings& s, SettingId id);
void setSettingValue(Settings& s, SettingId id, double value);

} // namespace quorvane
