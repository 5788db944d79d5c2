#include "PlaySound.h"

#include "core/settings/SettingsKeys.h"
#include "platform/Services.h"

#include <QCoreApplication>

namespace quorvane {

Settings& runSettings() {
    static Settings s; // every switch off until the settings are loaded
    return s;
}

void PlayEventSound(unsigned char number) {
    const Settings& s = runSettings();
    const char* file = nullptr;
    switch (number) {
    case 1: file = s.Sound_WordImported ? "Tab.wav" : nullptr; break;
    case 2: file = s.Sound_Button ? "Start.wav" : nullptr; break;
    case 3: file = s.Sound_Tabs ? "Tab.wav" : nullptr; break;
    case 4: file = s.Sound_SmallSizeDic ? "Min.wav" : nullptr; break;
    case 5: file = s.Sound_LargeSizeDic ? "Max.wav" : nullptr; break;
    default: break;
    }
    if (!file || !services().sounds)
        return;
    services().sounds->play(QCoreApplication::applicationDirPath() + QStringLiteral("/Sound/") +
                            QLatin1String(file));
}

} // namespace quorvane
