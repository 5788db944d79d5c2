#pragma once
// Reading a wave file's samples: plain PCM only, which is what the event sounds are.
#include <QByteArray>

#include <optional>

namespace quorvane {

struct Wave {
    int sampleRate = 0;
    int channels = 0;      // 1 or 2
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray samples;    // whole frames only
};

// The samples of a RIFF/WAVE file; nullopt for anything else, a compressed
// format, or a file cut short before its first sample.
std::optional<Wave> parseWave(const QByteArray& file);

} // namespace quorvane
