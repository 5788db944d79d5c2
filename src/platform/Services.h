#pragma once
// The desktop services the program asks for, behind small interfaces so tests
// can put fakes in their place.
#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QWidget;

namespace quorvane {

struct Wave;
class WordSpeaker;

// Opens a web address or a file with the desktop's associated program.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const QString& address) = 0;
    virtual bool openFile(const QString& path) = 0;
};

// The desktop's clipboard, as plain text.
class Clipboard : public QObject {
    Q_OBJECT
public:
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;

    // While anyone watches, the clipboard is read once after each change, and
    // never with the user-interface thread waiting for the program that owns it.
    void watch(bool on) {
        const bool was = watched();
        m_watchers += on ? 1 : -1;
        if (watched() != was)
            watchingChanged(watched());
    }
    bool watched() const { return m_watchers > 0; }

    // Where a paste takes its text from: the clipboard, or the text selected
    // last anywhere on the desktop (X11's primary selection).
    enum class Source { Clipboard, Primary };
    // Whether the desktop has a primary selection at all.
    virtual bool hasPrimary() const = 0;
    // Reads the text once for a paste, whether watched or not, in the same
    // way and with the same limits as after a change: pasteRead follows with
    // the number returned here, unless a newer read was asked for first.
    unsigned readForPaste(Source from) {
        startPasteRead(from, ++m_lastPaste);
        return m_lastPaste;
    }

signals:
    // The clipboard's text after a change, delivered from the event loop:
    // empty when it holds no text, the text is too large, or its owner did
    // not answer in time.
    void textRead(const QString& text);
    // The text of a read for paste, as textRead's.
    void pasteRead(unsigned read, const QString& text);

protected:
    // The first watcher came, or the last one left.
    virtual void watchingChanged(bool on) = 0;
    virtual void startPasteRead(Source from, unsigned read) = 0;
    // From the event loop: a read for paste has its text.
    void pasteTextRead(unsigned read, const QString& text) {
        if (read == m_lastPaste)
            emit pasteRead(read, text);
    }

private:
    int m_watchers = 0;
    unsigned m_lastPaste = 0;
};

// Modal message boxes.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A critical-error box with one OK button; returns when the user closes it.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Ending the process and pausing the user-interface thread.
class ProcessControl {
public:
    virtual ~ProcessControl() = default;
    [[noreturn]] virtual void exitNow(int code) = 0;
    // Returns after the given time; events other than the user's input are handled meanwhile.
    virtual void pause(int milliseconds) = 0;
};

// Plays a wave file, or samples in memory, asynchronously; a new sound replaces
// one still playing, and a file that cannot be played is silence.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    virtual void playSamples(std::shared_ptr<const Wave> samples) = 0;
    // Empty when a sound server answers, else why not (one line). Waits for the
    // player's own thread, which may wait for the server: never call it from the
    // user-interface thread.
    virtual std::string serverProblem() = 0;
};

struct Services {
    UrlOpener* urls = nullptr;
    MessageBoxes* boxes = nullptr;
    ProcessControl* process = nullptr;
    Clipboard* clipboard = nullptr;
    SoundPlayer* sounds = nullptr;
    WordSpeaker* speech = nullptr;
};

// The services in use; the real desktop ones unless a test installs others.
Services& services();

// An address without a scheme is opened as https.
QString withScheme(const QString& address);

} // namespace quorvane
