#include "XcbClipboardReader.h"

#include "SelectionTransfer.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quorvane {

namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

std::atomic<std::chrono::milliseconds::rep> answerDeadlineMs{SelectionTransfer::kDeadline.count()};

} // namespace

void XcbClipboardReader::setAnswerDeadline(std::chrono::milliseconds deadline) {
    answerDeadlineMs = deadline.count();
}

std::chrono::milliseconds XcbClipboardReader::answerDeadline() {
    return std::chrono::milliseconds(answerDeadlineMs.load());
}

struct XcbClipboardReader::Connection {
    ~Connection() {
        if (c)
            xcb_disconnect(c);
    }
    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE; // where owners put what we ask for
    uint8_t selectionNotify = 0;         // the XFixes event's type on this connection
};

std::unique_ptr<XcbClipboardReader> XcbClipboardReader::open(Deliver deliver, DeliverPaste pasted) {
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x->c))
        return nullptr;
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(x->c, &xcb_xfixes_id);
    if (!fixes || !fixes->present)
        return nullptr;
    // the extension answers nothing before its version is asked
    std::free(xcb_xfixes_query_version_reply(x->c, xcb_xfixes_query_version(x->c, 5, 0), nullptr));
    x->selectionNotify = fixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x->c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return nullptr;
    x->root = it.data->root;
    x->clipboard = internAtom(x->c, "CLIPBOARD");
    x->utf8 = internAtom(x->c, "UTF8_STRING");
    x->incr = internAtom(x->c, "INCR");
    x->property = internAtom(x->c, "QUORVANE_CLIPBOARD");
    if (!x->clipboard || !x->utf8 || !x->incr || !x->property)
        return nullptr;

    const xcb_window_t listener = xcb_generate_id(x->c);
    xcb_create_window(x->c, XCB_COPY_FROM_PARENT, listener, x->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_xfixes_select_selection_input(x->c, listener, x->clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(x->c);
    if (xcb_connection_has_error(x->c))
        return nullptr;
    return std::unique_ptr<XcbClipboardReader>(
        new XcbClipboardReader(std::move(x), std::move(deliver), std::move(pasted)));
}

XcbClipboardReader::XcbClipboardReader(std::unique_ptr<Connection> x, Deliver deliver,
                                       DeliverPaste pasted)
    : m_x(std::move(x)), m_deliver(std::move(deliver)), m_pasted(std::move(pasted)) {
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_thread = std::thread([this] { run(); });
}

XcbClipboardReader::~XcbClipboardReader() {
    m_stop = true;
    wake();
    m_thread.join();
    if (m_wake >= 0)
        ::close(m_wake);
}

void XcbClipboardReader::setWatching(bool on) {
    if (!on)
        ++m_generation;
    m_watching = on;
    wake();
}

void XcbClipboardReader::dropPending() {
    ++m_generation;
    wake();
}

void XcbClipboardReader::readForPaste(bool primary, unsigned ticket) {
    {
        std::lock_guard lock(m_askMutex);
        m_pasteAsk = PasteAsk{primary, ticket};
    }
    wake();
}

std::optional<XcbClipboardReader::PasteAsk> XcbClipboardReader::takePasteAsk() {
    std::lock_guard lock(m_askMutex);
    return std::exchange(m_pasteAsk, std::nullopt);
}

void XcbClipboardReader::wake() {
    const uint64_t one = 1;
    if (m_wake >= 0)
        (void)!::write(m_wake, &one, sizeof one);
}

namespace {

using Clock = SelectionTransfer::Clock;

// A read under way: its own window, so answers to a read that was dropped
// (late pieces of an abandoned transfer) never mix with the next one.
struct Read {
    xcb_window_t window;
    xcb_atom_t selection;
    xcb_timestamp_t time;
    unsigned tag; // capture's: the generation it was read in; a paste's: its ticket
    SelectionTransfer transfer;
};

} // namespace

void XcbClipboardReader::run() {
    const Connection& x = *m_x;
    xcb_connection_t* c = x.c;
    // Capture's read after a change, and a paste's; each goes on apart from the other.
    std::optional<Read> watched, pasted;

    auto kindOf = [&](xcb_atom_t type) {
        if (type == x.utf8)
            return SelectionTransfer::Kind::Utf8;
        if (type == XCB_ATOM_STRING)
            return SelectionTransfer::Kind::Latin1;
        if (type == x.incr)
            return SelectionTransfer::Kind::Incr;
        return SelectionTransfer::Kind::Other;
    };
    auto end = [&](std::optional<Read>& read, bool deliver) {
        xcb_destroy_window(c, read->window);
        if (deliver && &read == &pasted)
            m_pasted(read->transfer.text(), read->tag);
        else if (deliver && read->tag == m_generation && m_watching)
            m_deliver(read->transfer.text(), read->tag);
        read.reset();
    };
    auto ask = [&](const Read& read) {
        const xcb_atom_t target = read.transfer.target() == SelectionTransfer::Target::Utf8
                                      ? x.utf8
                                      : xcb_atom_t(XCB_ATOM_STRING);
        xcb_convert_selection(c, read.window, read.selection, target, x.property, read.time);
    };
    auto step = [&](std::optional<Read>& read, SelectionTransfer::Next next) {
        if (next == SelectionTransfer::Next::AskAgain)
            ask(*read);
        else if (next == SelectionTransfer::Next::Done)
            end(read, true);
    };
    auto start = [&](std::optional<Read>& read, xcb_atom_t selection, xcb_timestamp_t time,
                     unsigned tag) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x.root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &mask);
        read.emplace(
            Read{w, selection, time, tag,
                 SelectionTransfer(Clock::now(), SelectionTransfer::kMaxBytes, answerDeadline())});
        ask(*read);
    };
    // Reads the property (and deletes it, which asks an INCR owner for the next piece).
    auto takeProperty = [&](std::optional<Read>& read, bool piece) {
        const qint64 limit = read->transfer.readLimit();
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c,
            xcb_get_property(c, 1, read->window, x.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             uint32_t(std::min<qint64>((limit + 3) / 4, UINT32_MAX))),
            nullptr);
        const Clock::time_point now = Clock::now();
        if (!r) {
            step(read, piece ? read->transfer.piece(SelectionTransfer::Kind::Other, 0, {}, 1, now)
                             : read->transfer.refused(now));
            return;
        }
        const QByteArray bytes(static_cast<const char*>(xcb_get_property_value(r)),
                               xcb_get_property_value_length(r));
        const auto kind = kindOf(r->type);
        const int format = r->format;
        const qint64 beyond = r->bytes_after;
        const bool none = r->type == XCB_ATOM_NONE;
        std::free(r);
        if (piece)
            step(read, read->transfer.piece(kind, format, bytes, beyond, now));
        else if (none)
            step(read, read->transfer.refused(now));
        else
            step(read, read->transfer.answered(kind, format, bytes, beyond, now));
    };
    auto changed = [&](xcb_window_t owner, xcb_timestamp_t time) {
        if (watched) // the newest copy wins
            end(watched, false);
        if (!m_watching)
            return;
        if (owner == XCB_NONE) { // nobody holds the clipboard: no text, nothing to ask
            m_deliver(QString(), m_generation);
            return;
        }
        start(watched, x.clipboard, time, m_generation);
    };
    auto readOf = [&](xcb_window_t window) -> std::optional<Read>* {
        if (watched && watched->window == window)
            return &watched;
        if (pasted && pasted->window == window)
            return &pasted;
        return nullptr;
    };
    auto handle = [&](const xcb_generic_event_t* e) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == x.selectionNotify) {
            const auto* n = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(e);
            if (n->selection == x.clipboard)
                changed(n->owner, n->timestamp);
        } else if (type == XCB_SELECTION_NOTIFY) {
            const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
            std::optional<Read>* read = readOf(n->requestor);
            if (!read || (*read)->transfer.incremental())
                return;
            if (n->property == XCB_ATOM_NONE)
                step(*read, (*read)->transfer.refused(Clock::now()));
            else
                takeProperty(*read, false);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* n = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            std::optional<Read>* read = readOf(n->window);
            if (read && n->atom == x.property && n->state == XCB_PROPERTY_NEW_VALUE &&
                (*read)->transfer.incremental())
                takeProperty(*read, true);
        }
    };

    pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {m_wake, POLLIN, 0}};
    while (!m_stop) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            handle(e);
            std::free(e);
        }
        if (xcb_connection_has_error(c))
            break; // the X server is gone
        if (watched && (watched->tag != m_generation || !m_watching))
            end(watched, false);
        if (const std::optional<PasteAsk> paste = takePasteAsk()) {
            if (pasted) // a newer paste wins
                end(pasted, false);
            // no timestamp of ours to give: the owner's current text
            start(pasted, paste->primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : x.clipboard,
                  XCB_CURRENT_TIME, paste->ticket);
        }
        Clock::time_point deadline = Clock::time_point::max();
        for (std::optional<Read>* read : {&watched, &pasted}) {
            if (*read)
                step(*read, (*read)->transfer.waited(Clock::now()));
            if (*read)
                deadline = std::min(deadline, (*read)->transfer.deadline());
        }
        xcb_flush(c);
        int timeout = -1;
        if (deadline != Clock::time_point::max()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            timeout = int(std::clamp<long long>(left.count(), 1, 60'000));
        }
        if (::poll(fds, 2, timeout) > 0 && (fds[1].revents & POLLIN)) {
            uint64_t count = 0;
            (void)!::read(m_wake, &count, sizeof count);
        }
    }
}

} // namespace quorvane
