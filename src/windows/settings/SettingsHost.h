#pragma once
// What the settings dialog asks of the application: the settings as they are now,
// appearance put onto a dictionary window, and the sound switches set on OK.
#include "core/settings/Appearance.h"
#include "core/settings/SettingsKeys.h"

namespace quorvane {

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // applyAppearance on the window `call.window` names: 1 the large window, any
    // other value the compact one. What a call to the large window shows becomes the
    // run's appearance.
    virtual void applyAppearance(const AppearanceCall& call) = 0;

    // The run's settings: the sound switches and the appearance on show.
    virtual Settings currentSettings() = 0;

    // The run's five sound switches become those of `s`; its other values are
    // not used.
    virtual void setSoundFlags(const Settings& s) = 0;
};

} // namespace quorvane
