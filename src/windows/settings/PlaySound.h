#pragma once
// Event sounds: 1 word imported, 2 toolbar button, 3 tab change, 4 change to
// the compact window, 5 change to the large window. Each has its switch among
// the run's settings, which the application holds.

namespace quorvane {

struct Settings;

// Plays sound `number` when its switch in `s` is on; other numbers are silence.
void PlayEventSound(const Settings& s, unsigned char number);

} // namespace quorvane
