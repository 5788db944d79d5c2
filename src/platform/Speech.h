#pragma once
// Speaking headwords: an engine makes the samples on a thread of its own and
// the sound player plays them, so the user-interface thread never waits.
#include "Espeak.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorvane {

class SoundPlayer;

class WordSpeaker : public QObject {
    Q_OBJECT
public:
    enum class Language { English, Armenian };

    // Finds out, without waiting, whether words can be spoken: the engine and
    // its voices are there and a sound server answers. Answered by `ready`.
    virtual void check() = 0;
    // Speaks `word`, the program's own text (ArmSCII-8 for Armenian); a new
    // word or sound cuts off one still playing.
    virtual void say(const std::string& word, Language language) = 0;

signals:
    // Delivered from the event loop; `why` is a sentence for a tooltip when not.
    void ready(bool can, const QString& why);
};

// The engine as the speaker uses it, from one thread.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    virtual int sampleRate() const = 0;
    // 16-bit mono samples go to `take` as they are made; false when it failed.
    virtual bool say(std::string_view utf8, const char* voice, const Espeak::Take& take) = 0;
};

// Loads an engine on the speaker's thread; null with the reason when it cannot.
using SpeechEngineLoader = std::function<std::unique_ptr<SpeechEngine>(std::string* why)>;

// espeak-ng.
SpeechEngineLoader espeakEngine();

// The voice for a language: American English, Eastern Armenian.
const char* voiceFor(WordSpeaker::Language language);

// The word as the engine reads it: UTF-8.
std::string speechText(const std::string& word, WordSpeaker::Language language);

// A speaker with one engine thread, playing through `player`.
std::unique_ptr<WordSpeaker> makeWordSpeaker(SpeechEngineLoader engine, SoundPlayer& player);

} // namespace quorvane
