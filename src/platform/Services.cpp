#include "Services.h"

#include "SelectionTransfer.h"
#include "XcbClipboardReader.h"
#include "core/sound/WaveFile.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <pulse/simple.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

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

// Plays wave files through the sound server (PulseAudio, or PipeWire's pulse
// service) on a thread of its own: opening a stream and writing to it wait for
// the server, never the caller.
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

    void play(const QString& path) override {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
            m_next = path;
            m_pending = true;
        }
        m_wake.notify_one();
    }

private:
    // The sound thread: one stream, kept open while sounds come, closed after
    // half a second of quiet so nothing runs while the program is quiet.
    void run() {
        pa_simple* stream = nullptr;
        pa_sample_spec opened{};
        auto close = [&] {
            if (stream)
                pa_simple_free(stream);
            stream = nullptr;
        };
        std::unique_lock lock(m_mutex);
        const auto asked = [this] { return m_pending || m_stop; };
        for (;;) {
            if (!stream) {
                m_wake.wait(lock, asked);
            } else if (!m_wake.wait_for(lock, std::chrono::milliseconds(500), asked)) {
                lock.unlock();
                close();
                lock.lock();
                continue;
            }
            if (m_stop)
                break;
            const QString path = m_next;
            m_pending = false;
            lock.unlock();
            if (const Wave* wave = load(path)) {
                const pa_sample_spec format{wave->bitsPerSample == 8 ? PA_SAMPLE_U8
                                                                     : PA_SAMPLE_S16LE,
                                            static_cast<std::uint32_t>(wave->sampleRate),
                                            static_cast<std::uint8_t>(wave->channels)};
                if (stream && !pa_sample_spec_equal(&format, &opened))
                    close();
                if (stream)
                    pa_simple_flush(stream, nullptr); // a new sound replaces one still playing
                if (!stream)
                    stream = open(format);
                opened = format;
                if (stream && !write(stream, *wave, format))
                    close();
            }
            lock.lock();
        }
        lock.unlock();
        close();
    }

    static pa_simple* open(const pa_sample_spec& format) {
        // a short buffer, so a new sound cuts the old one off at once
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(50'000, &format));
        attr.prebuf = static_cast<std::uint32_t>(pa_usec_to_bytes(20'000, &format));
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        return pa_simple_new(nullptr, "Quorvane", PA_STREAM_PLAYBACK, nullptr, "event sound",
                             &format, nullptr, &attr, nullptr); // null without a server: silence
    }

    // Writes in 20 ms pieces, giving way to a newer sound; false when the stream failed.
    bool write(pa_simple* stream, const Wave& wave, const pa_sample_spec& format) {
        const std::size_t piece =
            std::max<std::size_t>(pa_usec_to_bytes(20'000, &format), pa_frame_size(&format));
        const std::size_t size = static_cast<std::size_t>(wave.samples.size());
        for (std::size_t at = 0; at < size; at += piece) {
            {
                std::lock_guard lock(m_mutex);
                if (m_pending || m_stop)
                    return true;
            }
            if (pa_simple_write(stream, wave.samples.constData() + at, std::min(piece, size - at),
                                nullptr) < 0)
                return false;
        }
        return true;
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

    static constexpr qint64 kMaxWaveBytes = 16 << 20;
    std::map<QString, Wave> m_waves;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QString m_next;
    bool m_pending = false;
    bool m_stop = false;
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
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
};

} // namespace

Services& services() {
    static DesktopUrlOpener urls;
    static QtMessageBoxes boxes;
    static RealProcessControl process;
    static DesktopClipboard clipboard;
    static PulsePlayer sounds;
    static Services s{&urls, &boxes, &process, &clipboard, &sounds};
    return s;
}

QString withScheme(const QString& address) {
    if (address.contains(QStringLiteral("://")) || address.startsWith(QStringLiteral("mailto:")) ||
        address.startsWith(QStringLiteral("file:")))
        return address;
    return QStringLiteral("https://") + address;
}

} // namespace quorvane
