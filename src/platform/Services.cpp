#include "Services.h"

#include "PulseStream.h"
#include "SelectionTransfer.h"
#include "Speech.h"
#include "XcbClipboardReader.h"
#include "core/sound/WaveFile.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvane {
namespace {

class DesktopUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QString& address) override {
        const QUrl url(withScheme(address), QUrl::StrictMode);
        if (QDesktopServices::openUrl(url))
            return true;
        // without a desktop session (no display) Qt has no handler: ask xdg-open
        // directly, the address as one argument, no shell between
        return url.isValid() &&
               QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
    }
    bool openFile(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

// Clearing and setting go through Qt. Reading, under X11, goes to a reader
// with its own connection and thread; elsewhere Qt reads, after its change
// notice or when a paste asks.
class DesktopClipboard final : public Clipboard {
public:
    bool hasPrimary() const override {
        const QClipboard* c = board();
        return c && c->supportsSelection();
    }
    void clear() override {
        if (m_reader) // what is read now was copied before the clearing
            m_reader->dropPending();
        if (QClipboard* c = board())
            c->clear(QClipboard::Clipboard);
    }
    void setText(const QString& text) override {
        if (m_reader)
            m_reader->dropPending();
        if (QClipboard* c = board())
            c->setText(text, QClipboard::Clipboard);
    }

protected:
    void watchingChanged(bool on) override {
        if (on && !m_chosen)
            choose();
        if (m_reader) {
            m_reader->setWatching(on);
        } else if (QClipboard* c = board()) {
            if (on)
                m_notice = connect(c, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
                    if (mode == QClipboard::Clipboard && !m_readQueued) {
                        m_readQueued = true; // a burst of changes costs one read
                        QTimer::singleShot(0, this, [this] { readWithQt(); });
                    }
                });
            else
                disconnect(m_notice);
        }
    }
    void startPasteRead(Source from, unsigned read) override {
        if (!m_chosen)
            choose();
        if (m_reader) {
            m_reader->readForPaste(from == Source::Primary, read);
            return;
        }
        QTimer::singleShot(0, this, [this, from, read] {
            QString text;
            if (QClipboard* c = board())
                text = c->text(from == Source::Primary ? QClipboard::Selection
                                                       : QClipboard::Clipboard);
            if (text.size() > SelectionTransfer::kMaxBytes) // as the reader's cap
                text.clear();
            pasteTextRead(read, text);
        });
    }

private:
    void choose() {
        m_chosen = true;
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        // on the reader's thread: the texts go to this object's thread
        m_reader = XcbClipboardReader::open(
            [this](const QString& text, unsigned generation) {
                QMetaObject::invokeMethod(
                    this,
                    [this, text, generation] {
                        if (watched() && generation == m_reader->generation())
                            emit textRead(text);
                    },
                    Qt::QueuedConnection);
            },
            [this](const QString& text, unsigned read) {
                QMetaObject::invokeMethod(
                    this, [this, text, read] { pasteTextRead(read, text); }, Qt::QueuedConnection);
            });
    }
    void readWithQt() {
        m_readQueued = false;
        if (QClipboard* c = board(); c && watched())
            emit textRead(c->text(QClipboard::Clipboard));
    }
    static QClipboard* board() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
    }

    bool m_chosen = false;
    std::unique_ptr<XcbClipboardReader> m_reader;
    QMetaObject::Connection m_notice;
    bool m_readQueued = false;
};

// Plays sounds through the sound server (PulseAudio, or PipeWire's pulse
// service) on a thread of its own: loading the client, connecting, opening a
// stream and writing to it wait for the server, never the caller. Nothing is
// loaded or connected before the first sound.
class PulsePlayer final : public SoundPlayer {
public:
    ~PulsePlayer() override {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                return;
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void play(const QString& path) override { ask(Sound{path, nullptr}); }
    void playSamples(std::shared_ptr<const Wave> samples) override {
        if (samples)
            ask(Sound{QString(), std::move(samples)});
    }

    std::string serverProblem() override {
        std::promise<std::string> answer;
        std::future<std::string> answered = answer.get_future();
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return "the program is ending";
            start();
            m_checks.push_back(&answer);
        }
        m_wake.notify_one();
        return answered.get();
    }

private:
    struct Sound {
        QString path;
        std::shared_ptr<const Wave> samples;
    };

    void start() {
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }

    void ask(Sound sound) {
        {
            std::lock_guard lock(m_mutex);
            start();
            m_next = std::move(sound);
            m_pending = true;
        }
        m_wake.notify_one();
    }

    // The sound thread: one stream, kept open while sounds come, closed after
    // half a second of quiet so nothing runs while the program is quiet.
    void run() {
        m_trace = qEnvironmentVariableIsSet("QUORVANE_SOUND_TRACE");
        std::unique_lock lock(m_mutex);
        const auto asked = [this] { return m_pending || m_stop || !m_checks.empty(); };
        for (;;) {
            if (!m_stream) {
                m_wake.wait(lock, asked);
            } else if (!m_wake.wait_for(lock, std::chrono::milliseconds(500), asked)) {
                lock.unlock();
                m_stream.reset();
                lock.lock();
                continue;
            }
            if (m_stop)
                break;
            if (!m_checks.empty()) {
                std::vector<std::promise<std::string>*> checks;
                checks.swap(m_checks);
                lock.unlock();
                const std::string problem = check();
                for (auto* c : checks)
                    c->set_value(problem);
                lock.lock();
                continue;
            }
            Sound sound = std::move(m_next);
            m_pending = false;
            lock.unlock();
            if (const Wave* wave = sound.samples ? sound.samples.get() : load(sound.path))
                playNow(*wave);
            lock.lock();
        }
        for (auto* c : m_checks)
            c->set_value("the program is ending");
        m_checks.clear();
        lock.unlock();
        m_stream.reset();
    }

    // The stream open, or a reason.
    std::string check() {
        if (m_stream)
            return {};
        std::string why;
        m_stream = PulseStream::open(PcmFormat{22050, 1, 16}, "event sound", kBufferMs, &why);
        return why;
    }

    void playNow(const Wave& wave) {
        const PcmFormat format{wave.sampleRate, wave.channels, wave.bitsPerSample};
        if (m_stream && !(m_stream->format() == format))
            m_stream.reset();
        if (m_stream)
            m_stream->flush(); // a new sound replaces one still playing
        else
            m_stream = PulseStream::open(format, "event sound", kBufferMs, nullptr);
        // null without a server: silence
        if (m_stream && !write(wave))
            m_stream.reset();
    }

    // Writes in 20 ms pieces, giving way to a newer sound; false when the stream failed.
    bool write(const Wave& wave) {
        const std::size_t piece =
            std::max(m_stream->format().bytesFor(20'000), m_stream->format().frameBytes());
        const std::size_t size = static_cast<std::size_t>(wave.samples.size());
        for (std::size_t at = 0; at < size; at += piece) {
            {
                std::lock_guard lock(m_mutex);
                if (m_pending || m_stop)
                    return true;
            }
            if (!m_stream->write(wave.samples.constData() + at, std::min(piece, size - at)))
                return false;
            if (at == 0 && m_trace)
                trace();
        }
        return true;
    }

    // For bench_speech: when each sound's first samples reached the server, on
    // the clock a benchmark in another process reads too.
    static void trace() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "quorvane: sound handed to the server at %.3f ms\n",
                     double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
    }

    // The waves read so far, by path; only the sound thread touches them.
    const Wave* load(const QString& path) {
        auto kept = m_waves.find(path);
        if (kept != m_waves.end())
            return &kept->second;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWaveBytes)
            return nullptr; // looked for again next time: the file may appear
        std::optional<Wave> wave = parseWave(file.readAll());
        if (!wave)
            return nullptr;
        return &m_waves.emplace(path, std::move(*wave)).first->second;
    }

    // a short buffer, so a new sound cuts the old one off at once
    static constexpr int kBufferMs = 50;
    static constexpr qint64 kMaxWaveBytes = 16 << 20;
    std::map<QString, Wave> m_waves;
    std::unique_ptr<PulseStream> m_stream; // the sound thread's
    bool m_trace = false;                  // the sound thread's
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Sound m_next;
    bool m_pending = false;
    bool m_stop = false;
    std::vector<std::promise<std::string>*> m_checks;
    std::thread m_thread;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

class RealProcessControl final : public ProcessControl {
public:
    [[noreturn]] void exitNow(int code) override {
        // at once: no window is closed and nothing is saved on this path
        std::fflush(nullptr);
        std::_Exit(code);
    }
    void pause(int milliseconds) override {
        // the event loop runs through the wait, so the window repaints and answers
        // the desktop's pings; what the user types waits until the pause is over
        QEventLoop wait;
        QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

Services& services() {
    static DesktopUrlOpener urls;
    static QtMessageBoxes boxes;
    static RealProcessControl process;
    static DesktopClipboard clipboard;
    static PulsePlayer sounds;
    static const std::unique_ptr<WordSpeaker> speech = makeWordSpeaker(espeakEngine(), sounds);
    static Services s{&urls, &boxes, &process, &clipboard, &sounds, speech.get()};
    return s;
}

QString withScheme(const QString& address) {
    if (address.contains(QStringLiteral("://")) || address.startsWith(QStringLiteral("mailto:")) ||
        address.startsWith(QStringLiteral("file:")))
        return address;
    return QStringLiteral("https://") + address;
}

} // namespace quorvane
