#include "Speech.h"

#include "Services.h"
#include "core/armenian/ArmScii.h"
#include "core/sound/WaveFile.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvane {
namespace {

class EspeakEngine final : public SpeechEngine {
public:
    explicit EspeakEngine(Espeak& engine) : m_engine(engine) {}
    int sampleRate() const override { return m_engine.sampleRate(); }
    bool say(std::string_view utf8, const char* voice, const Espeak::Take& take) override {
        return m_engine.say(utf8, voice, take, nullptr);
    }

private:
    Espeak& m_engine;
};

// One thread owns the engine (it is not re-entrant) and serves the latest request;
// a newer word stops the making of an older one.
class ThreadSpeaker final : public WordSpeaker {
public:
    ThreadSpeaker(SpeechEngineLoader loader, SoundPlayer& player)
        : m_loader(std::move(loader)), m_player(player) {}

    ~ThreadSpeaker() override {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                return;
            m_stop = true;
            ++m_generation;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void check() override {
        {
            std::lock_guard lock(m_mutex);
            start();
            m_checkAsked = true;
        }
        m_wake.notify_one();
    }

    void say(const std::string& word, Language language) override {
        {
            std::lock_guard lock(m_mutex);
            start();
            m_word = Word{word, language};
            ++m_generation; // stops one being made
        }
        m_wake.notify_one();
    }

private:
    struct Word {
        std::string text;
        Language language;
    };

    void start() {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    void run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || m_checkAsked || m_word; });
            if (m_stop)
                return;
            const bool checkAsked = std::exchange(m_checkAsked, false);
            const std::optional<Word> word = std::exchange(m_word, std::nullopt);
            const unsigned generation = m_generation;
            lock.unlock();
            // a word asked for before any check is checked first: its answer
            // tells the window why nothing was heard
            if (checkAsked || (word && !m_checked))
                checkNow();
            if (word && m_engine)
                speak(*word, generation);
            lock.lock();
        }
    }

    void checkNow() {
        m_checked = true;
        if (!m_engine && !m_engineTried) {
            m_engineTried = true;
            m_engine = m_loader(&m_engineProblem);
        }
        if (!m_engine) {
            tell(false, m_engineProblem);
            return;
        }
        const std::string server = m_player.serverProblem();
        tell(server.empty(), server);
    }

    void speak(const Word& word, unsigned generation) {
        const std::string text = speechText(word.text, word.language);
        QByteArray samples;
        const bool said =
            m_engine->say(text, voiceFor(word.language), [&](const std::int16_t* s, std::size_t n) {
                if (m_generation.load() != generation)
                    return false;
                samples.append(reinterpret_cast<const char*>(s), static_cast<qsizetype>(n * 2));
                return true;
            });
        if (!said || samples.isEmpty() || m_generation.load() != generation)
            return;
        auto wave = std::make_shared<Wave>();
        wave->sampleRate = m_engine->sampleRate();
        wave->channels = 1;
        wave->bitsPerSample = 16;
        wave->samples = std::move(samples);
        m_player.playSamples(std::move(wave));
    }

    void tell(bool can, const std::string& why) {
        const QString text = can ? QString() : sentence(why);
        QMetaObject::invokeMethod(
            this, [this, can, text] { emit ready(can, text); }, Qt::QueuedConnection);
    }

    static QString sentence(const std::string& why) {
        QString s = QStringLiteral("Cannot pronounce words: ") + QString::fromStdString(why);
        return s.endsWith(u'.') ? s : s + u'.';
    }

    SpeechEngineLoader m_loader;
    SoundPlayer& m_player;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    bool m_checkAsked = false;
    std::optional<Word> m_word;
    std::atomic<unsigned> m_generation{0};
    // the thread's own
    bool m_checked = false;
    bool m_engineTried = false;
    std::string m_engineProblem;
    std::unique_ptr<SpeechEngine> m_engine;
};

} // namespace

SpeechEngineLoader espeakEngine() {
    return [](std::string* why) -> std::unique_ptr<SpeechEngine> {
        Espeak* engine = Espeak::load(why);
        if (!engine)
            return nullptr;
        return std::make_unique<EspeakEngine>(*engine);
    };
}

const char* voiceFor(WordSpeaker::Language language) {
    return language == WordSpeaker::Language::Armenian ? "hy" : "en-us";
}

std::string speechText(const std::string& word, WordSpeaker::Language) {
    return armToUtf8(word); // ASCII, an English word's letters, stays as it is
}

std::unique_ptr<WordSpeaker> makeWordSpeaker(SpeechEngineLoader engine, SoundPlayer& player) {
    return std::make_unique<ThreadSpeaker>(std::move(engine), player);
}

} // namespace quorvane
