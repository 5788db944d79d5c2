#include "SettingsKeys.h"

namespace quorvane {

double settingValue(const Settings& s, SettingId id) {
    switch (id) {
    case SettingId::Sound_WordImported: return s.Sound_WordImported;
    case SettingId::Sound_Button: return s.Sound_Button;
    case SettingId::Sound_Tabs: return s.Sound_Tabs;
    case SettingId::Sound_SmallSizeDic: return s.Sound_SmallSizeDic;
    case SettingId::Sound_LargeSizeDic: return s.Sound_LargeSizeDic;
    case SettingId::Color_SearchBox: return s.Color_SearchBox;
    case SettingId::Color_WordList: return s.Color_WordList;
    case SettingId::Color_Meaning: return s.Color_Meaning;
    case SettingId::Font_Color: return s.Font_Color;
    case SettingId::Font_Size: return s.Font_Size;
    case SettingId::Font_Style: return s.Font_Style;
    }
    return 0;
}

void setSettingValue(Settings& s, SettingId id, double value) {
    const auto i32 = [value] { return static_cast<std::int32_t>(value); };
    switch (id) {
    case SettingId::Sound_WordImported: s.Sound_WordImported = value != 0; break;
    case SettingId::Sound_Button: s.Sound_Button = value != 0; break;
    case SettingId::Sound_Tabs: s.Sound_Tabs = value != 0; break;
    case SettingId::Sound_SmallSizeDic: s.Sound_SmallSizeDic = value != 0; break;
    case SettingId::Sound_LargeSizeDic: s.Sound_LargeSizeDic = value != 0; break;
    case SettingId::Color_SearchBox: s.Color_SearchBox = i32(); break;
    case SettingId::Color_WordList: s.Color_WordList = i32(); break;
    case SettingId::Color_Meaning: s.Color_Meaning = i32(); break;
    case SettingId::Font_Color: s.Font_Color = i32(); break;
    case SettingId::Font_Size: s.Font_Size = value; break;
    case SettingId::Font_Style: s.Font_Style = static_cast<std::int16_t>(value); break;
    }
}

Settings defaultSettings() {
    Settings s;
    for (const SettingKey& k : kSettingKeys)
        setSettingValue(s, k.id, k.defaultValue);
    return s;
}

} // namespace quorvane
