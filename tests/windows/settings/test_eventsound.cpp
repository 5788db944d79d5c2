// The real sound player keeps one effect per file; the effects end with the
// application's event loop, so none is torn down after the application at exit
// (Qt's sample cache would then post deletions that never run).
#include "platform/Services.h"

#include <QFileInfo>
#include <QPointer>
#include <QSoundEffect>
#include <QtTest>

using namespace quorvane;

class TestEventSound : public QObject {
    Q_OBJECT
private slots:
    void effectsEndWithTheEventLoop();
};

void TestEventSound::effectsEndWithTheEventLoop() {
    const QString tab = QStringLiteral(SOUND_DIR "/Tab.wav");
    const QString max = QStringLiteral(SOUND_DIR "/Max.wav");
    QVERIFY(QFileInfo(tab).isReadable());
    SoundPlayer& player = *services().sounds;
    player.play(tab);
    player.play(tab); // kept: still one effect for the file
    player.play(max);
    const QList<QSoundEffect*> effects = qApp->findChildren<QSoundEffect*>();
    QCOMPARE(effects.size(), 2);
    const QList<QPointer<QSoundEffect>> watched(effects.begin(), effects.end());

    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    for (const QPointer<QSoundEffect>& e : watched)
        QVERIFY(e.isNull());

    player.play(tab); // a sound after that gets an effect of its own
    QCOMPARE(qApp->findChildren<QSoundEffect*>().size(), 1);
}

QTEST_MAIN(TestEventSound)
#include "test_eventsound.moc"
