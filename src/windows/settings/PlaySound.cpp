#include "PlaySound.h"

namespace quorvane {

// Sounds and their switches come with the settings; until then every event is silent.
void PlayEventSound(unsigned char) {}

} // namespace quorvane
