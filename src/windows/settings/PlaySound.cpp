#include "PlaySound.h"

#include "core/settings/SettingsKeys.h"
#include "platform/Services.h"

#include <QCoreApplication>

#include <iterator>

namespace quorvane {

namespace {

struct EventSound {
    SettingId sw;
    const char* file;
};

// Sounds 1 to 5, each with its switch and its wave file.
constexpr EventSound kEventSounds[] = {
    {SettingId::Sound_WordImported, "Tab.wav"}, {SettingId::Sound_Button, "Start.wav"},
    {SettingId::Sound_Tabs, "Tab.wav"},         {SettingId::Sound_SmallSizeDic, "Min.wav"},
    {SettingId::Sound_LargeSizeDic, "Max.wav"},
};

} // namespace

void PlayEventSound(const Settings& s, unsigned char number) {
    if (number < 1 || number > std::size(kEventSounds) || !services().sounds)
        return;
    const EventSound& sound = kEventSounds[number - 1];
    if (settingValue(s, sound.sw) == 0)
        return;
    services().sounds->play(QCoreApplication::applicationDirPath() + QStringLiteral("/Sound/") +
                            QLatin1String(sound.file));
}

} // namespace quorvane
