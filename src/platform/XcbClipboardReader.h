#pragma once
// Reads the X clipboard (the CLIPBOARD selection) on an X connection and a
// thread of its own, once for each change the X server reports, so no
// program that owns the clipboard can make the caller's thread wait.
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace quorvane {

class XcbClipboardReader {
public:
    // Called on the reader's thread with each text read and the generation
    // it was read in.
    using Deliver = std::function<void(const QString& text, unsigned generation)>;

    // Null when the display cannot be reached or lacks the XFixes extension.
    static std::unique_ptr<XcbClipboardReader> open(Deliver deliver);
    ~XcbClipboardReader();
    XcbClipboardReader(const XcbClipboardReader&) = delete;
    XcbClipboardReader& operator=(const XcbClipboardReader&) = delete;

    // Reads only while watching; a read under way is dropped when watching stops.
    void setWatching(bool on);
    // Drops what is being read now: its text is not delivered, and a text
    // delivered already is stale when its generation is not this one.
    void dropPending();
    unsigned generation() const { return m_generation.load(); }

    // How long each owner's answer may take (SelectionTransfer::kDeadline) in every reader
    // from the next read on: a test of an owner that hangs makes it longer than the test, so
    // that what must not wait for it cannot pass by waiting.
    static void setAnswerDeadline(std::chrono::milliseconds deadline);
    static std::chrono::milliseconds answerDeadline();

private:
    struct Connection;
    XcbClipboardReader(std::unique_ptr<Connection> x, Deliver deliver);
    void wake();
    void run();

    std::unique_ptr<Connection> m_x;
    Deliver m_deliver;
    std::atomic<bool> m_watching{false};
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_generation{0};
    int m_wake = -1; // an eventfd
    std::thread m_thread;
};

} // namespace quorvane
