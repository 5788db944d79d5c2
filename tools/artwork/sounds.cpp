// The four event sounds: short soft tones, synthesised so they are ours and click-free.
#include "artwork.h"
#include "output.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorvane::art {

namespace {

constexpr int kRate = 22050;

struct Partial {
    double ratio;
    double gain;
};

struct Note {
    double start;  // seconds
    double length; // seconds
    double from;   // Hz at the start
    double to;     // Hz at the end (a gentle glide)
    double attack; // seconds
    double decay;  // time constant, seconds
    double gain;
};

const std::vector<Partial> kBell = {{1.0, 1.0}, {2.0, 0.22}, {3.0, 0.07}, {4.02, 0.03}};

// Raised-cosine ramp from 0 to 1 over [0, len].
double ramp(double t, double len) {
    if (t <= 0)
        return 0;
    if (t >= len)
        return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / len);
}

std::vector<double> render(double seconds, const std::vector<Note>& notes,
                           const std::vector<Partial>& partials) {
    const auto total = static_cast<std::size_t>(seconds * kRate);
    std::vector<double> buf(total, 0.0);
    for (const Note& n : notes) {
        const auto first = static_cast<std::size_t>(n.start * kRate);
        const auto count = static_cast<std::size_t>(n.length * kRate);
        std::vector<double> phase(partials.size(), 0.0);
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            const double t = double(i) / kRate;
            const double f = n.from * std::pow(n.to / n.from, t / n.length);
            const double release = ramp(n.length - t, 0.012);
            const double env =
                ramp(t, n.attack) * std::exp(-std::max(0.0, t - n.attack) / n.decay) * release;
            double s = 0;
            for (std::size_t k = 0; k < partials.size(); ++k) {
                phase[k] += 2 * std::numbers::pi * f * partials[k].ratio / kRate;
                // Upper partials fade faster, as in a struck bar.
                s += partials[k].gain * std::sin(phase[k]) *
                     std::exp(-t * (partials[k].ratio - 1) * 18.0);
            }
            buf[first + i] += n.gain * env * s;
        }
    }
    return buf;
}

QByteArray wave(std::vector<double> samples, double peak) {
    // Whole-sound fades make the first and last samples exactly silent.
    const double fadeIn = 0.003, fadeOut = 0.02;
    const std::size_t n = samples.size();
    double top = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double rest = double(n - 1 - i) / kRate;
        samples[i] *= ramp(t, fadeIn) * ramp(rest, fadeOut);
        top = std::max(top, std::abs(samples[i]));
    }
    const double scale = top > 0 ? peak / top : 0;

    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const auto dataBytes = static_cast<quint32>(n * 2);
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    for (double s : samples) {
        const long v = std::lround(std::clamp(s * scale, -1.0, 1.0) * 32767.0);
        u16(static_cast<quint16>(static_cast<qint16>(v)));
    }
    return out;
}

} // namespace

void writeSounds(Output& out) {
    // Tab change and imported word: one light chime.
    out.sound(QStringLiteral("Tab.wav"),
              wave(render(0.16, {{0.0, 0.16, 1318.5, 1318.5, 0.003, 0.045, 1.0}}, kBell), 0.45));
    // Toolbar button: a soft, short blip falling a little in pitch.
    out.sound(QStringLiteral("Start.wav"),
              wave(render(0.10, {{0.0, 0.10, 880.0, 700.0, 0.002, 0.028, 1.0}},
                          {{1.0, 1.0}, {2.0, 0.12}}),
                   0.42));
    // To the compact window: a falling fifth; to the large window: the same rising.
    out.sound(QStringLiteral("Min.wav"),
              wave(render(0.34,
                          {{0.0, 0.17, 783.99, 775.0, 0.004, 0.07, 1.0},
                           {0.11, 0.23, 523.25, 518.0, 0.005, 0.09, 1.0}},
                          kBell),
                   0.45));
    out.sound(QStringLiteral("Max.wav"),
              wave(render(0.34,
                          {{0.0, 0.17, 523.25, 528.0, 0.004, 0.07, 1.0},
                           {0.11, 0.23, 783.99, 792.0, 0.005, 0.09, 1.0}},
                          kBell),
                   0.45));
}

} // namespace quorvane::art
