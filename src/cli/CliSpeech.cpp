// --say: espeak-ng and the PulseAudio client are loaded only here, so a plain
// lookup never maps them.
#include "CliRun.h"
#include "platform/Espeak.h"
#include "platform/PulseStream.h"

namespace quorvane::cli {

std::string sayWithEspeak(const std::vector<SpokenWord>& words) {
    std::string why;
    Espeak* engine = Espeak::load(&why);
    if (!engine)
        return why;
    std::unique_ptr<PulseStream> stream =
        PulseStream::open(PcmFormat{engine->sampleRate(), 1, 16}, "speech", 0, &why);
    if (!stream)
        return why;
    // the samples go to the server as they are made
    bool written = true;
    const Espeak::Take take = [&](const std::int16_t* samples, std::size_t count) {
        written = stream->write(samples, count * sizeof *samples);
        return written;
    };
    for (const SpokenWord& w : words) {
        if (!engine->say(w.text, w.voice, take, &why))
            return why;
        if (!written)
            return "the sound server stopped playing";
    }
    if (!stream->drain())
        return "the sound server stopped playing";
    return {};
}

} // namespace quorvane::cli
