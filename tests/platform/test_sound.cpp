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
        m_recorder.recordFor(600);
        const qint64 onset = m_recorder.onset(at, at + SoundRecorder::samplesFor(600));
        QVERIFY2(onset >= 0, name);
        qInfo("%s heard %.0f ms after the call", name, SoundRecorder::msFor(onset - at));
    }
}

void TestSound::newSoundReplacesOne() {
    if (!m_device)
        QSKIP("no sound server: run under with-null-sink.sh");
    QString why;
    if (m_recorder.samples().empty())
        QVERIFY2(m_recorder.start(&why), qPrintable(why));
    // Max lasts 340 ms; Start, 100 ms, cuts it off 60 ms in
    services().sounds->play(shipped("Max"));
    m_recorder.recordFor(60);
    const qint64 second = m_recorder.position();
    services().sounds->play(shipped("Start"));
    m_recorder.recordFor(600);
    QVERIFY(m_recorder.onset(second, second + SoundRecorder::samplesFor(150)) >= 0);
    const qint64 quiet = m_recorder.onset(second + SoundRecorder::samplesFor(220),
                                          second + SoundRecorder::samplesFor(400));
    QVERIFY2(quiet < 0, "the first sound went on under the second");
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
