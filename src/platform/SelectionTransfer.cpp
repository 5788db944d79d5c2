#include "SelectionTransfer.h"

#include <cstring>

namespace quorvane {

SelectionTransfer::SelectionTransfer(Clock::time_point now, qint64 maxBytes,
                                     std::chrono::milliseconds deadline)
    : m_maxBytes(maxBytes), m_allowed(deadline), m_deadline(now + deadline) {}

SelectionTransfer::Next SelectionTransfer::refused(Clock::time_point now) {
    if (m_state != State::Asked)
        return m_state == State::Finished ? Next::Done : Next::Wait;
    if (m_target == Target::Utf8) { // an older owner may still offer Latin-1
        m_target = Target::Latin1;
        m_deadline = now + m_allowed;
        return Next::AskAgain;
    }
    return fail();
}

SelectionTransfer::Next SelectionTransfer::answered(Kind kind, int format, const QByteArray& bytes,
                                                    qint64 beyond, Clock::time_point now) {
    if (m_state != State::Asked)
        return m_state == State::Finished ? Next::Done : Next::Wait;
    if (kind == Kind::Incr) {
        // a lower bound of the size; some owners announce none
        quint32 announced = 0;
        if (format == 32 && bytes.size() >= 4)
            std::memcpy(&announced, bytes.constData(), sizeof announced); // in our byte order
        if (qint64(announced) > m_maxBytes)
            return fail();
        m_state = State::Pieces;
        m_deadline = now + m_allowed;
        return Next::Wait;
    }
    if (kind == Kind::Other || format != 8)
        return refused(now);
    m_pieceKind = kind;
    if (bytes.size() + beyond > m_maxBytes)
        return fail();
    m_bytes = bytes;
    return finish(true);
}

SelectionTransfer::Next SelectionTransfer::piece(Kind kind, int format, const QByteArray& bytes,
                                                 qint64 beyond, Clock::time_point now) {
    if (m_state != State::Pieces)
        return m_state == State::Finished ? Next::Done : Next::Wait;
    if (bytes.isEmpty() && beyond == 0)
        return finish(true);
    if ((kind != Kind::Utf8 && kind != Kind::Latin1) || format != 8)
        return fail();
    if (m_pieceKind == Kind::Other)
        m_pieceKind = kind;
    if (m_bytes.size() + bytes.size() + beyond > m_maxBytes)
        return fail();
    m_bytes += bytes;
    m_deadline = now + m_allowed;
    return Next::Wait;
}

SelectionTransfer::Next SelectionTransfer::waited(Clock::time_point now) {
    if (m_state == State::Finished)
        return Next::Done;
    if (now < m_deadline)
        return Next::Wait;
    m_timedOut = true;
    return fail();
}

SelectionTransfer::Next SelectionTransfer::finish(bool withText) {
    m_state = State::Finished;
    if (withText)
        m_text =
            m_pieceKind == Kind::Latin1 ? QString::fromLatin1(m_bytes) : QString::fromUtf8(m_bytes);
    m_bytes = QByteArray();
    return Next::Done;
}

} // namespace quorvane
