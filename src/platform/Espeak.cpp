#include "Espeak.h"

#ifdef QUORVANE_HAVE_ESPEAK
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <dlfcn.h>
#endif

#include <mutex>

namespace quorvane {

#ifndef QUORVANE_HAVE_ESPEAK

Espeak* Espeak::load(std::string* why) {
    if (why)
        *why = "this build has no speech";
    return nullptr;
}

bool Espeak::say(std::string_view, const char*, const Take&, std::string* why) {
    if (why)
        *why = "this build has no speech";
    return false;
}

#else

namespace {

// The calls used, looked up once in the library.
struct Engine {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearError = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoice = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
};

template <typename F> bool bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

Engine g_engine;
std::once_flag g_once;
Espeak* g_loaded = nullptr;
std::string g_why;

int collect(short* samples, int count, espeak_EVENT* events) {
    // the list ends with an event of type 0 (espeakEVENT_LIST_TERMINATED) that
    // still carries the caller's pointer
    const auto* take = static_cast<const Espeak::Take*>(events ? events->user_data : nullptr);
    if (!take || !samples || count <= 0)
        return 0;
    return (*take)(samples, static_cast<std::size_t>(count)) ? 0 : 1; // 1: stop
}

} // namespace

Espeak* Espeak::load(std::string* why) {
    std::call_once(g_once, [] {
        // never closed: the engine's state lives as long as the process
        void* library = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
        Engine& e = g_engine;
        if (!library || !bind(library, "espeak_ng_InitializePath", e.initializePath) ||
            !bind(library, "espeak_ng_Initialize", e.initialize) ||
            !bind(library, "espeak_ng_InitializeOutput", e.initializeOutput) ||
            !bind(library, "espeak_ng_GetSampleRate", e.sampleRate) ||
            !bind(library, "espeak_ng_ClearErrorContext", e.clearError) ||
            !bind(library, "espeak_SetSynthCallback", e.setCallback) ||
            !bind(library, "espeak_SetVoiceByName", e.setVoice) ||
            !bind(library, "espeak_Synth", e.synth)) {
            g_why = "espeak-ng is not installed (libespeak-ng1)";
            return;
        }
        e.initializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = e.initialize(&context);
        e.clearError(&context);
        if (status != ENS_OK) {
            g_why = "the espeak-ng voices are not installed (espeak-ng-data)";
            return;
        }
        // 100 ms buffers: the first samples come after a tenth of a second's speech is made
        if (e.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 100, nullptr) != ENS_OK) {
            g_why = "espeak-ng could not be started";
            return;
        }
        e.setCallback(collect);
        static Espeak engine;
        engine.m_sampleRate = e.sampleRate();
        g_loaded = &engine;
    });
    if (!g_loaded && why)
        *why = g_why;
    return g_loaded;
}

bool Espeak::say(std::string_view utf8, const char* voice, const Take& take, std::string* why) {
    if (m_voice != voice) {
        if (g_engine.setVoice(voice) != EE_OK) {
            if (why)
                *why = std::string("espeak-ng has no voice \"") + voice + "\"";
            return false;
        }
        m_voice = voice;
    }
    const std::string text(utf8); // the engine reads up to a terminating zero
    const espeak_ERROR error = g_engine.synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                              espeakCHARS_UTF8, nullptr, const_cast<Take*>(&take));
    if (error != EE_OK) {
        if (why)
            *why = "espeak-ng could not speak";
        return false;
    }
    return true;
}

#endif

} // namespace quorvane
