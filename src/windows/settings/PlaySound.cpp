#include "PlaySound.h"

#include "core/settings/SettingsKeys.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace quorvane {

void playEventSound(const Settings& s, Sound sound) {
    const std::size_t number = static_cast<std::size_t>(sound);
    if (number < 1 || number > kSoundKeys.size() || !services().sounds)
        return;
    const SettingKey& sw = settingKey(kSoundKeys[number - 1]);
    if (settingValue(s, sw.id) == 0)
        return;
    services().sounds->play(QCoreApplication::applicationDirPath() + QStringLiteral("/Sound/") +
                            QLatin1String(sw.soundFile.data(), qsizetype(sw.soundFile.size())));
}

} // namespace quorvane
