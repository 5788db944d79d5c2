#pragma once
// A playback stream on the sound server through the PulseAudio simple client,
// which is loaded into the process only when the first stream is opened: a
// program that never makes a sound never maps it. No Qt: quorvane-lookup uses it.
#include <cstddef>
#include <memory>
#include <string>

namespace quorvane {

struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;      // 1 or 2
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
    bool operator==(const PcmFormat&) const = default;
    std::size_t frameBytes() const {
        return static_cast<std::size_t>(channels) * static_cast<std::size_t>(bitsPerSample / 8);
    }
    // Whole frames for `microseconds` of sound.
    std::size_t bytesFor(long microseconds) const;
};

class PulseStream {
public:
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Waits for the sound server, so never on a user-interface thread. Null with
    // the reason (one line) when the client library or the server is missing.
    // `bufferMs` > 0 keeps the server's buffer that short, so a flush cuts at once.
    static std::unique_ptr<PulseStream> open(const PcmFormat& format, const char* what,
                                             int bufferMs, std::string* why);

    const PcmFormat& format() const { return m_format; }
    bool write(const void* bytes, std::size_t size);
    void flush(); // drops what the server has not played yet
    bool drain(); // waits until all that was written has played

private:
    PulseStream(void* stream, const PcmFormat& format) : m_stream(stream), m_format(format) {}
    void* m_stream;
    PcmFormat m_format;
};

// Whether this process has loaded the client library (for tests and benchmarks).
bool pulseClientLoaded();

} // namespace quorvane
