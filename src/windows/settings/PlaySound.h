#pragma once
// Event sounds: 1 word imported, 2 toolbar button, 3 tab change, 4 change to
// the compact window, 5 change to the large window.

namespace quorvane {

void PlayEventSound(unsigned char number);

} // namespace quorvane
