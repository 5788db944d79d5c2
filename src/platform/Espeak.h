#pragma once
// The espeak-ng speech engine, loaded into the process when first asked for,
// speaking into memory (its synchronous mode). It is one engine per process and
// not re-entrant: use it from one thread. No Qt: quorvane-lookup uses it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

class Espeak {
public:
    // Receives 16-bit mono samples as they are made; false stops the speaking.
    using Take = std::function<bool(const std::int16_t* samples, std::size_t count)>;

    // The engine, loaded with its data on the first call; null with the reason
    // (one line) when the library or its data is missing. The data are looked
    // for where the library was built to look, or in ESPEAK_DATA_PATH.
    static Espeak* load(std::string* why);

    int sampleRate() const { return m_sampleRate; }

    // Speaks `utf8` with a voice ("en-us", "hy"); false, with the reason, when the
    // voice is missing or the engine failed. Stopped by `take` is not a failure.
    bool say(std::string_view utf8, const char* voice, const Take& take, std::string* why);

private:
    Espeak() = default;
    int m_sampleRate = 0;
    std::string m_voice; // the one set last
};

} // namespace quorvane
