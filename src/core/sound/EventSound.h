#pragma once
// The five event sounds, numbered as the settings keys that switch them are ordered.
#include <cstdint>

namespace quorvane {

enum class Sound : std::uint8_t {
    None,
    WordImported,    // a word imported; capture switched on or off
    Button,          // a toolbar button
    Tab,             // a direction tab
    ToCompactWindow, // the change to the compact window
    ToLargeWindow,   // the change to the large window
};

} // namespace quorvane
