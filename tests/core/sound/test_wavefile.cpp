#include "core/sound/WaveFile.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

using namespace quorvane;

namespace {

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray chunk(const char* id, const QByteArray& body, quint32 length) {
    return QByteArray(id, 4) + le32(length) + body;
}
QByteArray chunk(const char* id, const QByteArray& body) {
    return chunk(id, body, quint32(body.size())) + (body.size() % 2 ? QByteArray(1, '\0') : "");
}
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * block) +
                             le16(block) + le16(bits));
}
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
const QByteArray kSix("\x01\x00\x02\x00\x03\x00", 6);

} // namespace

class TestWaveFile : public QObject {
    Q_OBJECT
private slots:
    void parses_data();
    void parses();
    void shippedSounds();
};

void TestWaveFile::parses_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rate"); // 0: refused
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("bytes");

    auto good = [](const char* name, const QByteArray& file, int rate, int channels, int bits,
                   int bytes) { QTest::newRow(name) << file << rate << channels << bits << bytes; };
    auto refused = [](const char* name, const QByteArray& file) {
        QTest::newRow(name) << file << 0 << 0 << 0 << 0;
    };
    good("mono 16", riff(fmt(1, 1, 22050, 16) + chunk("data", kSix)), 22050, 1, 16, 6);
    good("stereo 8", riff(fmt(1, 2, 8000, 8) + chunk("data", kSix)), 8000, 2, 8, 6);
    good("odd chunk before the format is padded",
         riff(chunk("LIST", "abc") + fmt(1, 1, 44100, 16) + chunk("data", kSix)), 44100, 1, 16, 6);
    good("data cut short keeps whole frames",
         riff(fmt(1, 2, 22050, 16)) + chunk("data", kSix, 4000), 22050, 2, 16, 4);
    refused("not RIFF", QByteArray("RIFX") + riff(fmt(1, 1, 22050, 16)).mid(4));
    refused("not WAVE", QByteArray("RIFF\x10\0\0\0AVI ", 12));
    refused("empty", QByteArray());
    refused("compressed", riff(fmt(2, 1, 22050, 16) + chunk("data", kSix)));
    refused("float", riff(fmt(3, 1, 22050, 32) + chunk("data", kSix)));
    refused("24 bit", riff(fmt(1, 1, 22050, 24) + chunk("data", kSix)));
    refused("no channels", riff(fmt(1, 0, 22050, 16) + chunk("data", kSix)));
    refused("six channels", riff(fmt(1, 6, 22050, 16) + chunk("data", kSix)));
    refused("rate 0", riff(fmt(1, 1, 0, 16) + chunk("data", kSix)));
    refused("format chunk too short", riff(chunk("fmt ", le16(1) + le16(1)) + chunk("data", kSix)));
    refused("data before the format", riff(chunk("data", kSix) + fmt(1, 1, 22050, 16)));
    refused("no data", riff(fmt(1, 1, 22050, 16)));
    refused("empty data", riff(fmt(1, 1, 22050, 16) + chunk("data", "")));
    refused("a chunk longer than the file",
            riff(fmt(1, 1, 22050, 16) + chunk("junk", "ab", 0xFFFFFFFFu) + chunk("data", kSix)));
}

void TestWaveFile::parses() {
    QFETCH(QByteArray, file);
    QFETCH(int, rate);
    const std::optional<Wave> wave = parseWave(file);
    QCOMPARE(wave.has_value(), rate != 0);
    if (!wave)
        return;
    QCOMPARE(wave->sampleRate, rate);
    QTEST(wave->channels, "channels");
    QTEST(wave->bitsPerSample, "bits");
    QTEST(int(wave->samples.size()), "bytes");
}

void TestWaveFile::shippedSounds() {
    for (const char* name : {"Tab", "Start", "Min", "Max"}) {
        QFile f(QStringLiteral(QUORVANE_SOUNDS "/%1.wav").arg(QLatin1String(name)));
        QVERIFY2(f.open(QIODevice::ReadOnly), name);
        const std::optional<Wave> wave = parseWave(f.readAll());
        QVERIFY2(wave, name);
        QCOMPARE(wave->sampleRate, 22050);
        QVERIFY(wave->samples.size() > 22050 / 20); // longer than 25 ms
    }
}

QTEST_APPLESS_MAIN(TestWaveFile)
#include "test_wavefile.moc"
