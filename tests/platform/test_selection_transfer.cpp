// One clipboard read as X hands it over: the text types asked for in turn,
// INCR pieces, the size cap and the deadline, with no X server. A cap of 10
// bytes keeps the rows short.
#include "platform/SelectionTransfer.h"

#include <QtTest>

#include <cstring>

using namespace quorvane;
using T = SelectionTransfer;

class TestSelectionTransfer : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void readLimitLeavesRoomToSeeTooLarge();
};

void TestSelectionTransfer::read_data() {
    // What the owner does, one token each:
    //   refuse                no property
    //   utf8:TEXT latin1:TEXT other:TEXT   the property holds TEXT of that type
    //                        (%XX: a raw byte in utf8 and other)
    //   KIND+N:TEXT           ... and N bytes beyond those read
    //   KIND/F:TEXT           ... in format F (8 otherwise)
    //   incr:N                an INCR answer announcing N bytes ("incr:" none)
    //   piece:TEXT            an INCR piece; "piece:" ends the transfer
    //   wait:MS               MS milliseconds pass with nothing
    QTest::addColumn<QStringList>("owner");
    QTest::addColumn<QString>("steps"); // what came out of each token
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("timedOut");
    QTest::newRow("UTF-8") << QStringList{"utf8:wörd"} << "Done"
                           << "wörd" << false;
    QTest::newRow("empty text") << QStringList{"utf8:"} << "Done"
                                << "" << false;
    QTest::newRow("broken UTF-8 stays readable") << QStringList{"utf8:wat%FF"} << "Done"
                                                 << "wat\uFFFD" << false;
    QTest::newRow("no UTF-8, Latin-1 then")
        << QStringList{"refuse", "latin1:été"} << "AskAgain,Done"
        << "été" << false;
    QTest::newRow("no text at all") << QStringList{"refuse", "refuse"} << "AskAgain,Done"
                                    << "" << false;
    QTest::newRow("an odd type, Latin-1 then")
        << QStringList{"other:x", "latin1:y"} << "AskAgain,Done"
        << "y" << false;
    QTest::newRow("UTF-8 in the wrong format")
        << QStringList{"utf8/32:abcd", "refuse"} << "AskAgain,Done"
        << "" << false;
    QTest::newRow("Latin-1 answering UTF-8") << QStringList{"latin1:é"} << "Done"
                                             << "é" << false;
    QTest::newRow("exactly the cap") << QStringList{"utf8:0123456789"} << "Done"
                                     << "0123456789" << false;
    QTest::newRow("one byte over the cap") << QStringList{"utf8:0123456789a"} << "Done"
                                           << "" << false;
    QTest::newRow("over the cap beyond what was read") << QStringList{"utf8+8:abc"} << "Done"
                                                       << "" << false;
    QTest::newRow("INCR in pieces")
        << QStringList{"incr:5", "piece:wor", "piece:ld", "piece:"} << "Wait,Wait,Wait,Done"
        << "world" << false;
    QTest::newRow("INCR of nothing") << QStringList{"incr:0", "piece:"} << "Wait,Done"
                                     << "" << false;
    QTest::newRow("INCR announcing no size")
        << QStringList{"incr:", "piece:abc", "piece:"} << "Wait,Wait,Done"
        << "abc" << false;
    QTest::newRow("INCR announcing more than the cap") << QStringList{"incr:11"} << "Done"
                                                       << "" << false;
    QTest::newRow("INCR pieces growing over the cap")
        << QStringList{"incr:4", "piece:123456", "piece:7890a"} << "Wait,Wait,Done"
        << "" << false;
    QTest::newRow("INCR piece of an odd type") << QStringList{"incr:4", "other:ab"} << "Wait,Done"
                                               << "" << false;
    QTest::newRow("no answer within the deadline")
        << QStringList{"wait:999", "wait:1"} << "Wait,Done"
        << "" << true;
    QTest::newRow("an answer after the deadline changes nothing")
        << QStringList{"wait:1000", "utf8:late"} << "Done,Done"
        << "" << true;
    QTest::newRow("each INCR piece has its own deadline")
        << QStringList{"incr:4", "wait:900", "piece:ab", "wait:900", "piece:"}
        << "Wait,Wait,Wait,Wait,Done"
        << "ab" << false;
    QTest::newRow("stalled INCR") << QStringList{"incr:4", "piece:ab", "wait:1000"}
                                  << "Wait,Wait,Done"
                                  << "" << true;
    QTest::newRow("the second ask has its own deadline")
        << QStringList{"wait:900", "refuse", "wait:900", "latin1:x"} << "Wait,AskAgain,Wait,Done"
        << "x" << false;
}

void TestSelectionTransfer::read() {
    QFETCH(QStringList, owner);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QFETCH(bool, timedOut);
    T::Clock::time_point now{};
    T transfer(now, 10);
    QStringList seen;
    for (const QString& token : owner) {
        const qsizetype colon = token.indexOf(':');
        QString head = token.left(colon);
        const QString payload = token.mid(colon + 1);
        int format = 8;
        qint64 beyond = 0;
        if (const qsizetype slash = head.indexOf('/'); slash > 0) {
            format = head.mid(slash + 1).toInt();
            head.truncate(slash);
        }
        if (const qsizetype plus = head.indexOf('+'); plus > 0) {
            beyond = head.mid(plus + 1).toInt();
            head.truncate(plus);
        }
        const T::Kind kind = head == "latin1"  ? T::Kind::Latin1
                             : head == "other" ? T::Kind::Other
                                               : T::Kind::Utf8;
        const QByteArray bytes = kind == T::Kind::Latin1
                                     ? payload.toLatin1()
                                     : QByteArray::fromPercentEncoding(payload.toUtf8());
        T::Next next{};
        if (head == "refuse") {
            next = transfer.refused(now);
        } else if (head == "wait") {
            now += std::chrono::milliseconds(payload.toInt());
            next = transfer.waited(now);
        } else if (head == "incr") {
            const quint32 size = payload.toUInt();
            QByteArray announced(payload.isEmpty() ? 0 : sizeof size, '\0');
            std::memcpy(announced.data(), &size, announced.size());
            next = transfer.answered(T::Kind::Incr, 32, announced, 0, now);
        } else if (head == "piece" || transfer.incremental()) {
            next = transfer.piece(kind, format, bytes, beyond, now);
        } else {
            next = transfer.answered(kind, format, bytes, beyond, now);
        }
        seen << (next == T::Next::Done ? "Done" : next == T::Next::AskAgain ? "AskAgain" : "Wait");
        if (next == T::Next::AskAgain)
            QCOMPARE(transfer.target(), T::Target::Latin1);
    }
    QCOMPARE(seen.join(','), steps);
    QCOMPARE(transfer.text(), text);
    QCOMPARE(transfer.timedOut(), timedOut);
}

void TestSelectionTransfer::readLimitLeavesRoomToSeeTooLarge() {
    T transfer(T::Clock::time_point{}, 10);
    QCOMPARE(transfer.readLimit(), 11);
    QByteArray announced(4, '\0');
    transfer.answered(T::Kind::Incr, 32, announced, 0, {});
    transfer.piece(T::Kind::Utf8, 8, "abcd", 0, {});
    QCOMPARE(transfer.readLimit(), 7);
    QCOMPARE(T::kMaxBytes, 16 << 20);
    QCOMPARE(T::kDeadline, std::chrono::milliseconds(1000));
}

QTEST_APPLESS_MAIN(TestSelectionTransfer)
#include "test_selection_transfer.moc"
