// The real sound player: playing on a sound server (a null sink recorded
// through its monitor, see with-null-sink.sh) and without one.
#include "SoundRecorder.h"
#include "platform/Services.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorvane;

namespace {

QString shipped(const char* name) {
    return QStringLiteral(QUORVANE_SOUNDS "/%1.wav").arg(QLatin1String(name));
}

// A copy of a canonical wave file (44-byte header) whose sound is repeated `times` times.
bool repeated(const QString& from, int times, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray wave = in.readAll();
    if (wave.size() < 44 || wave.mid(36, 4) != "data")
        return false;
    QByteArray header = wave.left(44);
    const QByteArray sound = wave.mid(44).repeated(times);
    const auto put = [&](int at, quint32 n) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((n >> (8 * i)) & 0xff);
    };
    put(4, quint32(36 + sound.size()));
    put(40, quint32(sound.size()));
    return out.write(header + sound) == header.size() + sound.size();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void endsAfterPlaying_data();
    void endsAfterPlaying();
    void everySoundIsHeard();
    void newSoundReplacesOne();

private:
    QTemporaryDir m_dir;
    SoundRecorder m_recorder;
    bool m_device = false;
};

void TestSound::initTestCase() {
    QVERIFY(m_dir.isValid());
    QFile junk(m_dir.filePath("junk.wav"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("RIFF\x04\0\0\0WAVEnot a sound", 21);
    m_device = qEnvironmentVariableIsSet("QUORVANE_TEST_SOUND_SERVER"); // set by with-null-sink.sh
}

// The program ends when its event loop ends, whether a sound played or not.
void TestSound::endsAfterPlaying_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("a shipped sound") << shipped("Max");
    QTest::newRow("a missing file") << m_dir.filePath("none.wav");
    QTest::newRow("a file that is no sound") << m_dir.filePath("junk.wav");
}

void TestSound::endsAfterPlaying() {
    QFETCH(QString, file);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUORVANE_TEST_PLAY", file);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    const bool ended = child.waitForFinished(20000);
    if (!ended)
        child.kill();
    QVERIFY2(ended, "the program did not end after playing a sound");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestSound::everySoundIsHeard() {
    if (!m_device)
        QSKIP("no sound server: run under with-null-sink.sh");
    QString why;
    QVERIFY2(m_recorder.start(&why), qPrintable(why));
    for (const char* name : {"Tab", "Start", "Min", "Max", "Tab"}) {
        const qint64 at = m_recorder.position();
        services().sounds->play(shipped(name));
        const qint64 onset = m_recorder.recordUntilHeard(at);
        QVERIFY2(onset >= 0, name);
        qInfo("%s heard %.0f ms after the call", name, SoundRecorder::msFor(onset - at));
        // over before the next one starts
        QVERIFY2(m_recorder.recordUntilQuiet(onset, 300) >= 0, name);
    }
}

void TestSound::newSoundReplacesOne() {
    if (!m_device)
        QSKIP("no sound server: run under with-null-sink.sh");
    QString why;
    if (m_recorder.samples().empty())
        QVERIFY2(m_recorder.start(&why), qPrintable(why));
    // Max ten times over lasts 3.4 s; Start, 100 ms, played once it is heard, cuts it off.
    // (Only a second sound delayed by seconds could let the first one run on.)
    const QString longer = m_dir.filePath("longer.wav");
    QVERIFY(repeated(shipped("Max"), 10, longer));
    const qint64 at = m_recorder.position();
    services().sounds->play(longer);
    const qint64 first = m_recorder.recordUntilHeard(at);
    QVERIFY(first >= 0);
    services().sounds->play(shipped("Start"));
    const qint64 last = m_recorder.recordUntilQuiet(first, 300);
    QVERIFY(last >= 0);
    QVERIFY2(last < first + SoundRecorder::samplesFor(2000),
             qPrintable(QString("the first sound went on under the second: %1 ms")
                            .arg(SoundRecorder::msFor(last - first))));
}

int main(int argc, char** argv) {
    // the child of endsAfterPlaying: plays one sound, and its event loop ends at once
    const QString play = qEnvironmentVariable("QUORVANE_TEST_PLAY");
    if (!play.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        services().sounds->play(play);
        QTimer::singleShot(300, &app, &QCoreApplication::quit);
        return app.exec();
    }
    QGuiApplication app(argc, argv);
    TestSound test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_sound.moc"
