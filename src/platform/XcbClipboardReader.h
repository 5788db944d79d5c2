#pragma once
// Reads the X clipboard (the CLIPBOARD selection) on an X connection and a
// thread of its own, once for each change the X server reports, and the
// clipboard or the primary selection once when a paste asks, so no program
// that owns a selection can make the caller's thread wait.
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvane {

class XcbClipboardReader {
public:
    // Called on the reader's thread with each text read and the generation
    // it was read in.
    using Deliver = std::function<void(const QString& text, unsigned generation)>;

    // Called on the reader's thread with the text of a paste's read and its ticket.
    using DeliverPaste = std::function<void(const QString& text, unsigned ticket)>;

    // Null when the display cannot be reached or lacks the XFixes extension.
    static std::unique_ptr<XcbClipboardReader> open(Deliver deliver, DeliverPaste pasted);
    ~XcbClipboardReader();
    XcbClipboardReader(const XcbClipboardReader&) = delete;
    XcbClipboardReader& operator=(const XcbClipboardReader&) = delete;

    // Reads only while watching; a read under way is dropped when watching stops.
    void setWatching(bool on);
    // Drops what is being read now: its text is not delivered, and a text
    // delivered already is stale when its generation is not this one.
    void dropPending();
    unsigned generation() const { return m_generation.load(); }

    // Reads the clipboard, or the primary selection, once, whether watching or
    // not; the text (empty after the deadline) is delivered with `ticket`. A
    // newer read drops the one still waiting.
    void readForPaste(bool primary, unsigned ticket);

    // How long each owner's answer may take (SelectionTransfer::kDeadline) in every reader
    // from the next read on: a test of an owner that hangs makes it longer than the test, so
    // that what must not wait for it cannot pass by waiting.
    static void setAnswerDeadline(std::chrono::milliseconds deadline);
    static std::chrono::milliseconds answerDeadline();

private:
    struct Connection;
    struct PasteAsk {
        bool primary;
        unsigned ticket;
    };
    XcbClipboardReader(std::unique_ptr<Connection> x, Deliver deliver, DeliverPaste pasted);
    void wake();
    void run();
    std::optional<PasteAsk> takePasteAsk();

    std::unique_ptr<Connection> m_x;
    Deliver m_deliver;
    DeliverPaste m_pasted;
    std::mutex m_askMutex;
    std::optional<PasteAsk> m_pasteAsk; // under m_askMutex
    std::atomic<bool> m_watching{false};
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_generation{0};
    int m_wake = -1; // an eventfd
    std::thread m_thread;
};

} // namespace quorvane
