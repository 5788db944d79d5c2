#pragma once
// Event sounds: 1 word imported, 2 toolbar button, 3 tab change, 4 change to
// the compact window, 5 change to the large window. Each has its switch among
// the settings of the run.

namespace quorvane {

struct Settings;

// The settings of this run: the sound switches, and what the load read.
Settings& runSettings();

void PlayEventSound(unsigned char number);

} // namespace quorvane
