#pragma once
// One read of the clipboard's text as X hands it over, apart from X itself:
// the owner's answers go in, the next step comes out. It keeps the deadline,
// the pieces of an incremental (INCR) transfer and the size cap.
#include <QByteArray>
#include <QString>

#include <chrono>

namespace quorvane {

class SelectionTransfer {
public:
    using Clock = std::chrono::steady_clock;
    // How long the owner may take for each answer: the first, and each piece.
    static constexpr std::chrono::milliseconds kDeadline{1000};
    // Larger text counts as no text.
    static constexpr qint64 kMaxBytes = 16 << 20;

    // The text types asked for, the better first.
    enum class Target { Utf8, Latin1 };
    // What the owner put into the property.
    enum class Kind { Utf8, Latin1, Incr, Other };
    enum class Next {
        Wait,     // for the owner's next answer or the deadline
        AskAgain, // ask for target() again
        Done,     // text() is the result
    };

    explicit SelectionTransfer(Clock::time_point now, qint64 maxBytes = kMaxBytes,
                               std::chrono::milliseconds deadline = kDeadline);

    Target target() const { return m_target; }
    bool incremental() const { return m_state == State::Pieces; }
    Clock::time_point deadline() const { return m_deadline; }
    // The most bytes worth reading from the next property: one past the cap,
    // so that too large shows as too large.
    qint64 readLimit() const { return m_maxBytes - m_bytes.size() + 1; }

    // The owner would not convert to target().
    Next refused(Clock::time_point now);
    // The owner's answer: the property's kind and format, its bytes, and how
    // many bytes lay beyond those read. For INCR, `bytes` holds the size announced.
    Next answered(Kind kind, int format, const QByteArray& bytes, qint64 beyond,
                  Clock::time_point now);
    // One piece of an INCR transfer; an empty one ends it.
    Next piece(Kind kind, int format, const QByteArray& bytes, qint64 beyond,
               Clock::time_point now);
    // Nothing came: Done, with no text, once the deadline has passed.
    Next waited(Clock::time_point now);

    // The clipboard's text; empty when it holds no text, the text was too
    // large, or the owner did not answer in time.
    const QString& text() const { return m_text; }
    bool timedOut() const { return m_timedOut; }

private:
    enum class State { Asked, Pieces, Finished };
    Next finish(bool withText);
    Next fail() { return finish(false); }

    State m_state = State::Asked;
    Target m_target = Target::Utf8;
    Kind m_pieceKind = Kind::Other;
    qint64 m_maxBytes;
    std::chrono::milliseconds m_allowed;
    Clock::time_point m_deadline;
    QByteArray m_bytes;
    QString m_text;
    bool m_timedOut = false;
};

} // namespace quorvane
