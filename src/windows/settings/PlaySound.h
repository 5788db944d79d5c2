#pragma once
// Event sounds: each has its switch among the run's settings, which the
// application holds.
#include "core/sound/EventSound.h"

namespace quorvane {

struct Settings;

// Plays `sound` when its switch in `s` is on; Sound::None is silence.
void playEventSound(const Settings& s, Sound sound);

} // namespace quorvane
