// libFuzzer target: any bytes as a wave file. What the reader accepts must be
// playable as it says: a known format, and samples of whole frames taken from
// the input.
#include "core/sound/WaveFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<quorvane::Wave> wave = quorvane::parseWave(file);
    if (!wave)
        return 0;
    const int frame = wave->channels * wave->bitsPerSample / 8;
    const bool sound = (wave->channels == 1 || wave->channels == 2) &&
                       (wave->bitsPerSample == 8 || wave->bitsPerSample == 16) &&
                       wave->sampleRate >= 1000 && !wave->samples.isEmpty() &&
                       wave->samples.size() % frame == 0 && file.contains(wave->samples);
    if (!sound)
        std::abort();
    return 0;
}
