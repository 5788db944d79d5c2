#include "WaveFile.h"

#include <QtEndian>

namespace quorvane {

namespace {

quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }

} // namespace

std::optional<Wave> parseWave(const QByteArray& file) {
    const char* d = file.constData();
    const qsizetype size = file.size();
    if (size < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const QByteArray id = file.sliced(at, 4);
        const quint32 length = le32(d + at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(length, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return std::nullopt;
            const quint16 tag = le16(d + body);
            wave.channels = le16(d + body + 2);
            wave.sampleRate = static_cast<int>(std::min<quint32>(le32(d + body + 4), 1'000'000));
            wave.bitsPerSample = le16(d + body + 14);
            if (tag != 1 || (wave.channels != 1 && wave.channels != 2) ||
                (wave.bitsPerSample != 8 && wave.bitsPerSample != 16) || wave.sampleRate < 1000)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            // a length past the end is a file cut short: keep what is there
            const qsizetype frame = wave.channels * wave.bitsPerSample / 8;
            wave.samples = file.sliced(body, available - available % frame);
            if (wave.samples.isEmpty())
                return std::nullopt;
            return wave;
        }
        // chunks are padded to an even length
        at = body + qsizetype(length) + (length & 1);
    }
    return std::nullopt;
}

} // namespace quorvane
