#include "PulseStream.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <dlfcn.h>
#include <mutex>

namespace quorvane {
namespace {

// The few calls used, looked up once.
struct PulseClient {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_free) free = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_strerror) error = nullptr;
    bool loaded = false;
};

template <typename F> void bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
}

std::once_flag g_once;
PulseClient g_client;

const PulseClient& client() {
    std::call_once(g_once, [] {
        // never closed: the library keeps threads and state of its own
        void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        PulseClient c;
        bind(library, "pa_simple_new", c.open);
        bind(library, "pa_simple_free", c.free);
        bind(library, "pa_simple_write", c.write);
        bind(library, "pa_simple_flush", c.flush);
        bind(library, "pa_simple_drain", c.drain);
        bind(library, "pa_strerror", c.error); // from libpulse, which it brings along
        c.loaded = c.open && c.free && c.write && c.flush && c.drain && c.error;
        g_client = c;
    });
    return g_client;
}

} // namespace

std::size_t PcmFormat::bytesFor(long microseconds) const {
    const long long frames = static_cast<long long>(sampleRate) * microseconds / 1'000'000;
    return static_cast<std::size_t>(frames) * frameBytes();
}

std::unique_ptr<PulseStream> PulseStream::open(const PcmFormat& format, const char* what,
                                               int bufferMs, std::string* why) {
    const PulseClient& c = client();
    if (!c.loaded) {
        if (why)
            *why = "the PulseAudio client library (libpulse0) is not installed";
        return nullptr;
    }
    const pa_sample_spec sampleFormat{format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                      static_cast<std::uint32_t>(format.sampleRate),
                                      static_cast<std::uint8_t>(format.channels)};
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(format.bytesFor(bufferMs * 1000L));
    attr.prebuf = static_cast<std::uint32_t>(format.bytesFor(20'000));
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = c.open(nullptr, "Quorvane", PA_STREAM_PLAYBACK, nullptr, what,
                               &sampleFormat, nullptr, bufferMs > 0 ? &attr : nullptr, &error);
    if (!stream) {
        if (why)
            *why = std::string("no sound server: ") + c.error(error);
        return nullptr;
    }
    return std::unique_ptr<PulseStream>(new PulseStream(stream, format));
}

PulseStream::~PulseStream() { client().free(static_cast<pa_simple*>(m_stream)); }

bool PulseStream::write(const void* bytes, std::size_t size) {
    return client().write(static_cast<pa_simple*>(m_stream), bytes, size, nullptr) >= 0;
}

void PulseStream::flush() { client().flush(static_cast<pa_simple*>(m_stream), nullptr); }

bool PulseStream::drain() {
    return client().drain(static_cast<pa_simple*>(m_stream), nullptr) >= 0;
}

bool pulseClientLoaded() {
    void* library = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library); // only the count the question took
    return library != nullptr;
}

} // namespace quorvane
