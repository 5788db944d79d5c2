#pragma once
// Fakes of the desktop services, installed for the lifetime of one object.
#include "core/sound/WaveFile.h"
#include "platform/Services.h"
#include "platform/Speech.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct ProcessEnded {
    int code;
};

// A clipboard of this process only; another program's copy is `copyElsewhere`.
class FakeClipboard : public quorvane::Clipboard {
public:
    void clear() override {
        ++clears;
        content.clear();
    }
    void setText(const QString& text) override { content = text; }
    // The text is read (while watched) and handed over from the event loop, as
    // the desktop's is.
    void copyElsewhere(const QString& text) {
        content = text;
        if (watched()) {
            ++reads;
            emit textRead(content);
        }
        QCoreApplication::processEvents();
    }
    bool hasPrimary() const override { return true; }
    // The reads for paste asked for, oldest first; answerPaste hands over the
    // text of one (the newest unless told), which counts only while no newer
    // read was asked for.
    void answerPaste(const QString& text, qsizetype which = -1) {
        pasteTextRead(pasteReads.at(which < 0 ? pasteReads.size() - 1 : which).second, text);
    }
    QString content;
    int reads = 0;
    int clears = 0;
    QList<std::pair<Source, unsigned>> pasteReads;

protected:
    void watchingChanged(bool) override {}
    void startPasteRead(Source from, unsigned read) override { pasteReads.append({from, read}); }
};

class FakeSounds : public quorvane::SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void playSamples(std::shared_ptr<const quorvane::Wave> samples) override {
        pcm.push_back(std::move(samples));
    }
    std::string serverProblem() override { return problem; }
    QStringList played;
    std::vector<std::shared_ptr<const quorvane::Wave>> pcm;
    std::string problem;
};

// Words said, in the program's own text; `check` answers with `can` and `why`
// from the event loop, as the real one does.
class FakeSpeech : public quorvane::WordSpeaker {
public:
    void check() override {
        ++checks;
        QMetaObject::invokeMethod(
            this, [this] { emit ready(can, why); }, Qt::QueuedConnection);
    }
    void say(const std::string& word, Language language) override {
        said.push_back({word, language});
    }
    bool can = true;
    QString why;
    int checks = 0;
    std::vector<std::pair<std::string, Language>> said;
};

class FakeServices : public quorvane::UrlOpener,
                     public quorvane::MessageBoxes,
                     public quorvane::ProcessControl {
public:
    FakeServices() : m_saved(quorvane::services()) {
        quorvane::services() = quorvane::Services{this, this, this, &clipboard, &sounds, &speech};
    }
    ~FakeServices() override { quorvane::services() = m_saved; }

    bool openUrl(const QString& address) override {
        opened << address;
        return true;
    }
    bool openFile(const QString& path) override {
        openedFiles << path;
        return true;
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        boxes << title + "|" + text;
    }
    [[noreturn]] void exitNow(int code) override { throw ProcessEnded{code}; }
    void pause(int ms) override {
        pauses << ms;
        if (onPause)
            onPause();
    }

    QStringList opened;
    QStringList openedFiles;
    FakeClipboard clipboard;
    FakeSounds sounds;
    FakeSpeech speech;
    QStringList boxes;
    QList<int> pauses;
    std::function<void()> onPause;

private:
    quorvane::Services m_saved;
};
