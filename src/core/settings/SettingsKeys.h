#pragma once
// The eleven settings keys in file order, with their kinds, defaults and ranges: the
// one table the file writer, the loader, the settings dialog and the sounds read.
#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

inline constexpr double kInt32Min = -2147483648.0;
inline constexpr double kInt32Max = 2147483647.0;
inline constexpr double kInt16Min = -32768.0;
inline constexpr double kInt16Max = 32767.0;

// The one table of keys, in file order: name, kind, the type it is held in, default,
// the range the loader accepts (after rounding; a value outside fails the load), the
// range the settings dialog offers (check box states, colour slider positions, size
// slider positions, style box items), and for a sound switch its wave file. The enum,
// the struct, the key list and the value accessors below are all made from it.
#define QUORVANE_SETTING_KEYS(X)                                                                   \
    X(Sound_WordImported, Sound, bool, 1, 0, 1, 0, 1, "Tab.wav")                                   \
    X(Sound_Button, Sound, bool, 1, 0, 1, 0, 1, "Start.wav")                                       \
    X(Sound_Tabs, Sound, bool, 1, 0, 1, 0, 1, "Tab.wav")                                           \
    X(Sound_SmallSizeDic, Sound, bool, 1, 0, 1, 0, 1, "Min.wav")                                   \
    X(Sound_LargeSizeDic, Sound, bool, 1, 0, 1, 0, 1, "Max.wav")                                   \
    X(Color_SearchBox, Colour, std::int32_t, 0xFFFFFF, kInt32Min, kInt32Max, 0, 4790, "")          \
    X(Color_WordList, Colour, std::int32_t, 0xFFFFFF, kInt32Min, kInt32Max, 0, 4790, "")           \
    X(Color_Meaning, Colour, std::int32_t, 0x00EEFF, kInt32Min, kInt32Max, 0, 4790, "")            \
    X(Font_Color, Colour, std::int32_t, 0x0A0A0A, kInt32Min, kInt32Max, 0, 4790, "")               \
    X(Font_Size, Size, double, 10, kInt16Min, kInt16Max, 8, 16, "")                                \
    X(Font_Style, Style, std::int16_t, 0, kInt16Min, kInt16Max, 0, 3, "")

enum class SettingId : int {
#define QUORVANE_KEY_ID(name, ...) name,
    QUORVANE_SETTING_KEYS(QUORVANE_KEY_ID)
#undef QUORVANE_KEY_ID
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
    double loadMin, loadMax;
    int dialogMin, dialogMax;
    std::string_view soundFile; // under Sound/ beside the program; sound switches only
};

inline constexpr std::array kSettingKeys = {
#define QUORVANE_KEY_ROW(name, kind, type, def, loadMin, loadMax, dialogMin, dialogMax, file)      \
    SettingKey{SettingId::name, #name,     SettingKind::kind, def, loadMin,                        \
               loadMax,         dialogMin, dialogMax,         file},
    QUORVANE_SETTING_KEYS(QUORVANE_KEY_ROW)
#undef QUORVANE_KEY_ROW
};

constexpr const SettingKey& settingKey(SettingId id) { return kSettingKeys[static_cast<int>(id)]; }

// The five sound switches in table order: event sound n (1 to 5) and the settings
// dialog's check box n - 1 belong to the n-th.
inline constexpr std::array<SettingId, 5> kSoundKeys = [] {
    std::array<SettingId, 5> ids{};
    std::size_t n = 0;
    for (const SettingKey& k : kSettingKeys)
        if (k.kind == SettingKind::Sound)
            ids[n++] = k.id;
    return ids;
}();

// The five sound switches and the six appearance values. Sound flags are off and
// appearance values 0 ("leave unchanged") until something sets them. Font_Size is
// whole after a load; the size a text box reports may be 9.75.
struct Settings {
#define QUORVANE_KEY_FIELD(name, kind, type, ...) type name = 0;
    QUORVANE_SETTING_KEYS(QUORVANE_KEY_FIELD)
#undef QUORVANE_KEY_FIELD

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The defaults of the table.
Settings defaultSettings();

// Reads or sets one value by key; Booleans as 0 and 1, and setValue expects a
// value within the key's load range.
double settingValue(const Settings& s, SettingId id);
void setSettingValue(Settings& s, SettingId id, double value);

} // namespace quorvane
