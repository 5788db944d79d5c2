#include "Services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QSoundEffect>
#include <QThread>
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

class EffectPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override {
        if (m_current)
            m_current->stop(); // a new sound replaces one still playing
        if (!QFileInfo(path).isReadable())
            return; // silence, never a default sound
        // one effect per file, kept: loading is asynchronous, and a kept effect
        // plays at once the next time
        QPointer<QSoundEffect>& effect = m_effects[path];
        if (!effect) {
            // The application's child, released when its event loop ends: released
            // after the application (at exit), the sample cache would post
            // deletions that never run.
            QCoreApplication* app = QCoreApplication::instance();
            QSoundEffect* e = new QSoundEffect(app);
            if (app)
                QObject::connect(app, &QCoreApplication::aboutToQuit, e, &QObject::deleteLater);
            effect = e;
            QObject::connect(e, &QSoundEffect::statusChanged, e, [this, e] {
                if (e->status() == QSoundEffect::Ready && e == m_waiting) {
                    m_waiting = nullptr;
                    e->play();
                }
            });
            e->setSource(QUrl::fromLocalFile(path));
        }
        m_current = effect;
        if (m_current->status() == QSoundEffect::Ready) {
            m_waiting = nullptr;
            m_current->play();
        } else {
            m_waiting = m_current; // played once it has loaded
        }
    }

private:
    std::map<QString, QPointer<QSoundEffect>> m_effects;
    QPointer<QSoundEffect> m_current;
    QPointer<QSoundEffect> m_waiting;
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
    static EffectPlayer sounds;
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
