// Speaking words: the speaker's thread with a stand-in engine and player, the
// real espeak-ng with a stand-in player, and the whole way to a sound server
// (a null sink recorded through its monitor, see with-null-sink.sh).
#include "FakeServices.h"
#include "SoundRecorder.h"
#include "core/armenian/ArmScii.h"
#include "platform/Espeak.h"
#include "platform/PulseStream.h"
#include "platform/Services.h"
#include "platform/Speech.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

using namespace quorvane;
using Language = WordSpeaker::Language;

namespace {

// Says every word as `chunks` pieces of 100 samples, each sample the word's
// length; a word beginning with "long" goes on until it is stopped.
class FakeEngine final : public SpeechEngine {
public:
    struct Heard {
        std::string text;
        std::string voice;
        bool stopped = false;
    };
    int sampleRate() const override { return 16000; }
    bool say(std::string_view utf8, const char* voice, const Espeak::Take& take) override {
        Heard h{std::string(utf8), voice};
        const bool endless = utf8.starts_with("long");
        std::vector<std::int16_t> piece(100, static_cast<std::int16_t>(utf8.size()));
        for (int i = 0; endless || i < 3; ++i) {
            if (!take(piece.data(), piece.size())) {
                h.stopped = true;
                break;
            }
            if (endless) {
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        std::lock_guard lock(mutex);
        heard.push_back(h);
        return true;
    }
    std::mutex mutex;
    std::vector<Heard> heard;
    std::atomic<bool> started{false};
};

// The fake player is read on the test's thread while the speaker's thread adds to it.
class LockedSounds final : public SoundPlayer {
public:
    void play(const QString&) override {}
    void playSamples(std::shared_ptr<const Wave> samples) override {
        std::lock_guard lock(mutex);
        pcm.push_back(std::move(samples));
    }
    std::string serverProblem() override { return problem; }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return pcm.size();
    }
    std::mutex mutex;
    std::vector<std::shared_ptr<const Wave>> pcm;
    std::string problem;
};

std::string arm(const char* utf8) { return utf8ToArm(utf8).bytes; }

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void reachesTheServer(); // first: before anything else has loaded the client
    void voiceAndText_data();
    void voiceAndText();
    void newWordStopsOne();
    void readiness_data();
    void readiness();
    void espeakSpeaks_data();
    void espeakSpeaks();
    void noVoicesInstalled();
};

// The voice of the word's language, and the word in UTF-8 whatever it is held as.
void TestSpeech::voiceAndText_data() {
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("armenian");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QByteArray("look up") << false << "en-us"
                             << "look up";
    QTest::newRow("Armenian") << QByteArray::fromStdString(arm("բարև")) << true << "hy"
                              << "բարև";
    QTest::newRow("Armenian capitals") << QByteArray::fromStdString(arm("Երևան")) << true << "hy"
                                       << "Երևան";
}

void TestSpeech::voiceAndText() {
    QFETCH(QByteArray, word);
    QFETCH(bool, armenian);
    QFETCH(QString, voice);
    QFETCH(QString, text);
    auto engine = std::make_unique<FakeEngine>();
    FakeEngine* e = engine.get();
    LockedSounds player;
    auto speaker = makeWordSpeaker(
        [&engine](std::string*) -> std::unique_ptr<SpeechEngine> { return std::move(engine); },
        player);
    speaker->say(word.toStdString(), armenian ? Language::Armenian : Language::English);
    QTRY_COMPARE(player.count(), std::size_t(1));
    std::lock_guard lock(e->mutex);
    QCOMPARE(e->heard.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(e->heard[0].voice), voice);
    QCOMPARE(QString::fromStdString(e->heard[0].text), text);
    const Wave& w = *player.pcm[0];
    QCOMPARE(w.sampleRate, 16000);
    QCOMPARE(w.channels, 1);
    QCOMPARE(w.bitsPerSample, 16);
    QCOMPARE(w.samples.size(), qsizetype(3 * 100 * 2));
}

// A word asked for while another is being made stops it; only the new one plays.
void TestSpeech::newWordStopsOne() {
    auto engine = std::make_unique<FakeEngine>();
    FakeEngine* e = engine.get();
    LockedSounds player;
    auto speaker = makeWordSpeaker(
        [&engine](std::string*) -> std::unique_ptr<SpeechEngine> { return std::move(engine); },
        player);
    speaker->say("long word", Language::English);
    QTRY_VERIFY(e->started.load());
    speaker->say("cut", Language::English);
    QTRY_COMPARE(player.count(), std::size_t(1));
    {
        std::lock_guard lock(e->mutex);
        QCOMPARE(e->heard.size(), std::size_t(2));
        QVERIFY(e->heard[0].stopped);
        QCOMPARE(e->heard[1].text, std::string("cut"));
    }
    QCOMPARE(player.pcm[0]->samples.size(), qsizetype(3 * 100 * 2));
    QCOMPARE(qint16(player.pcm[0]->samples[0]), qint16(3)); // the samples of "cut"
    QTest::qWait(50);
    QCOMPARE(player.count(), std::size_t(1));
}

// Whether words can be spoken: asked for, or found out by the first word.
void TestSpeech::readiness_data() {
    QTest::addColumn<bool>("engine");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("byWord");
    QTest::addColumn<bool>("can");
    QTest::addColumn<QString>("why");
    const QString noEngine = "Cannot pronounce words: espeak-ng is not installed (libespeak-ng1).";
    const QString noServer = "Cannot pronounce words: no sound server: Connection refused.";
    QTest::newRow("all there") << true << "" << false << true << "";
    QTest::newRow("no engine") << false << "" << false << false << noEngine;
    QTest::newRow("no server") << true << "no sound server: Connection refused" << false << false
                               << noServer;
    QTest::newRow("no engine, told by a word") << false << "" << true << false << noEngine;
    QTest::newRow("no server, told by a word")
        << true << "no sound server: Connection refused" << true << false << noServer;
}

void TestSpeech::readiness() {
    QFETCH(bool, engine);
    QFETCH(QString, server);
    QFETCH(bool, byWord);
    QFETCH(bool, can);
    QFETCH(QString, why);
    LockedSounds player;
    player.problem = server.toStdString();
    auto speaker = makeWordSpeaker(
        [engine](std::string* problem) -> std::unique_ptr<SpeechEngine> {
            if (engine)
                return std::make_unique<FakeEngine>();
            *problem = "espeak-ng is not installed (libespeak-ng1)";
            return nullptr;
        },
        player);
    QSignalSpy ready(speaker.get(), &WordSpeaker::ready);
    if (byWord)
        speaker->say("word", Language::English);
    else
        speaker->check();
    QTRY_COMPARE(ready.size(), 1);
    QCOMPARE(ready[0][0].toBool(), can);
    QCOMPARE(ready[0][1].toString(), why);
    if (byWord) {
        // the word itself is made all the same when only the server is missing
        QTRY_COMPARE(player.count(), std::size_t(engine ? 1 : 0));
    }
}

// The real engine makes samples for both voices.
void TestSpeech::espeakSpeaks_data() {
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("armenian");
    QTest::newRow("English") << QByteArray("dictionary") << false;
    QTest::newRow("Armenian") << QByteArray::fromStdString(arm("շնորհակալություն")) << true;
}

void TestSpeech::espeakSpeaks() {
    QFETCH(QByteArray, word);
    QFETCH(bool, armenian);
    LockedSounds player;
    auto speaker = makeWordSpeaker(espeakEngine(), player);
    QSignalSpy ready(speaker.get(), &WordSpeaker::ready);
    speaker->say(word.toStdString(), armenian ? Language::Armenian : Language::English);
    QTRY_COMPARE(ready.size(), 1);
    QVERIFY2(ready[0][0].toBool(), qPrintable(ready[0][1].toString()));
    QTRY_COMPARE(player.count(), std::size_t(1));
    const Wave& w = *player.pcm[0];
    QCOMPARE(w.sampleRate, 22050);
    QCOMPARE(w.channels, 1);
    const double seconds = double(w.samples.size()) / 2 / w.sampleRate;
    QVERIFY2(seconds > 0.2 && seconds < 5, qPrintable(QString::number(seconds)));
}

// With the voices missing (an empty data folder), the engine says why.
void TestSpeech::noVoicesInstalled() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ESPEAK_DATA_PATH", empty.path());
    env.insert("QUORVANE_TEST_CHECK_SPEECH", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             "no: Cannot pronounce words: the espeak-ng voices are not installed "
             "(espeak-ng-data).");
}

// The whole way: the program's speaker and player, heard on the sink; without a
// server, the check says so.
void TestSpeech::reachesTheServer() {
    const bool device = qEnvironmentVariableIsSet("QUORVANE_TEST_SOUND_SERVER");
    WordSpeaker& speaker = *services().speech;
    QVERIFY(!pulseClientLoaded()); // nothing played yet: the client is not even loaded
    QSignalSpy ready(&speaker, &WordSpeaker::ready);
    speaker.check();
    QTRY_COMPARE(ready.size(), 1);
    QVERIFY(pulseClientLoaded());
    if (!device) {
        QCOMPARE(ready[0][0].toBool(), false);
        QVERIFY2(ready[0][1].toString().contains("no sound server"),
                 qPrintable(ready[0][1].toString()));
        return;
    }
    QVERIFY2(ready[0][0].toBool(), qPrintable(ready[0][1].toString()));
    SoundRecorder recorder;
    QString why;
    QVERIFY2(recorder.start(&why), qPrintable(why));
    for (const std::string& word : {std::string("hello"), arm("բարև")}) {
        const qint64 at = recorder.position();
        speaker.say(word, word == "hello" ? Language::English : Language::Armenian);
        // until heard; the ceiling only catches a word that never plays
        const qint64 onset = recorder.recordUntilHeard(at);
        QVERIFY2(onset >= 0, word.c_str());
        qInfo("heard %.0f ms after the call", SoundRecorder::msFor(onset - at));
    }
}

int main(int argc, char** argv) {
    // the child of noVoicesInstalled: prints the check's answer
    if (qEnvironmentVariableIsSet("QUORVANE_TEST_CHECK_SPEECH")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        LockedSounds player;
        auto speaker = makeWordSpeaker(espeakEngine(), player);
        QObject::connect(speaker.get(), &WordSpeaker::ready, [](bool can, const QString& why) {
            std::printf("%s: %s\n", can ? "yes" : "no", qPrintable(why));
            QCoreApplication::quit();
        });
        speaker->check();
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    TestSpeech test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_speech.moc"
