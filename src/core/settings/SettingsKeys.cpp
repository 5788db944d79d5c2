#include "SettingsKeys.h"

namespace quorvane {

double settingValue(const Settings& s, SettingId id) {
    switch (id) {
#define QUORVANE_KEY_GET(name, ...)                                                                \
    case SettingId::name: return static_cast<double>(s.name);
        QUORVANE_SETTING_KEYS(QUORVANE_KEY_GET)
#undef QUORVANE_KEY_GET
    }
    return 0;
}

void setSettingValue(Settings& s, SettingId id, double value) {
    switch (id) {
#define QUORVANE_KEY_SET(name, kind, type, ...)                                                    \
    case SettingId::name: s.name = static_cast<type>(value); break;
        QUORVANE_SETTING_KEYS(QUORVANE_KEY_SET)
#undef QUORVANE_KEY_SET
    }
}

Settings defaultSettings() {
    Settings s;
    for (const SettingKey& k : kSettingKeys)
        setSettingValue(s, k.id, k.defaultValue);
    return s;
}

} // namespace quorvane
