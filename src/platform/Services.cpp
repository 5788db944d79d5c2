#include "Services.h"

#include "core/sound/WaveFile.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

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

class QtClipboard final : public Clipboard {
public:
    QtClipboard() {
        if (QClipboard* c = board())
            connect(c, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
                if (mode == QClipboard::Clipboard)
                    emit changed();
            });
    }
    QString text() override {
        QClipboard* c = board();
        return c ? c->text(QClipboard::Clipboard) : QString();
    }
    void clear() override {
        if (QClipboard* c = board())
            c->clear(QClipboard::Clipboard);
    }
    void setText(const QString& text) override {
        if (QClipboard* c = board())
            c->setText(text, QClipboard::Clipboard);
    }

private:
    static QClipboard* board() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                   ? QGuiApplication::clipboard()
                   : nullptr;
    }
};

// Plays a sound through an audio output stream of its own, closed soon after
// the sound ends, so nothing runs while the program is quiet. Lives on the
// sound thread: opening a stream waits for the sound server.
class WaveWorker final : public QObject {
public:
    WaveWorker() : m_buffer(this), m_close(this) {
        m_close.setSingleShot(true);
        QObject::connect(&m_close, &QTimer::timeout, this, [this] { m_sink.reset(); });
    }

    void play(const QString& path) {
        m_close.stop();
        m_sink.reset(); // a new sound replaces one still playing
        const Wave* wave = load(path);
        if (!wave)
            return; // silence, never a default sound
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(wave->sampleRate);
        format.setChannelCount(wave->channels);
        format.setSampleFormat(wave->bitsPerSample == 8 ? QAudioFormat::UInt8
                                                        : QAudioFormat::Int16);
        if (device.isNull() || !device.isFormatSupported(format))
            return;
        // a new stream for every sound: one stopped and started again soon
        // falls silent on this Qt
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_buffer.close();
        m_buffer.setData(wave->samples);
        m_buffer.open(QIODevice::ReadOnly);
        m_sink->start(&m_buffer);
        // the output still holds the sound's end when the buffer runs dry
        const qint64 ms = qint64(wave->samples.size()) * 1000 / format.bytesForDuration(1'000'000);
        m_close.start(int(ms) + 500);
    }

    void release() {
        m_close.stop();
        m_sink.reset();
    }

private:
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
    std::unique_ptr<QAudioSink> m_sink;
    QBuffer m_buffer;
    QTimer m_close;
};

// Hands every sound to the sound thread and returns at once.
class WavePlayer final : public SoundPlayer {
public:
    void play(const QString& path) override {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        if (!m_thread) {
            m_worker = std::make_unique<WaveWorker>();
            m_thread = std::make_unique<QThread>();
            m_thread->setObjectName(QStringLiteral("sound"));
            m_worker->moveToThread(m_thread.get());
            m_thread->start();
            // streams close and the thread ends while the application object exists
            QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { finish(); });
        }
        QMetaObject::invokeMethod(m_worker.get(), [w = m_worker.get(), path] { w->play(path); });
    }

    ~WavePlayer() override {
        if (QCoreApplication::instance()) {
            finish();
        } else if (m_thread) {
            // after the application object has gone, nothing here can end cleanly
            (void)m_worker.release();
            (void)m_thread.release();
        }
    }

private:
    void finish() {
        if (!m_thread)
            return;
        QMetaObject::invokeMethod(
            m_worker.get(), [w = m_worker.get()] { w->release(); }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        m_worker.reset();
        m_thread.reset();
    }

    std::unique_ptr<WaveWorker> m_worker;
    std::unique_ptr<QThread> m_thread;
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
    static QtClipboard clipboard;
    static WavePlayer sounds;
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
