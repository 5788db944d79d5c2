// Event sounds on a real audio device: records what reaches the default
// PulseAudio sink (run it on a null sink: tests/platform/with-null-sink.sh)
// while the program's sound player plays the wave files, and finds each
// sound's start in the recording.
//   bench_sound [ROUNDS] [GAP_MS] [FILE,FILE...]
#include "BenchStats.h"
#include "SoundRecorder.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Play {
    QString file;
    qint64 calledAt; // position in the recording when play() was called
    double callUs;   // how long play() took
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int gapMs = argc > 2 ? std::atoi(argv[2]) : 500;
    const QStringList files = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(u',')
                                       : QStringList{"Tab.wav", "Start.wav", "Min.wav", "Max.wav"};

    SoundRecorder recorder;
    QString why;
    if (!recorder.start(&why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../src/Sound/");
    quorvane::SoundPlayer& player = *quorvane::services().sounds;
    std::vector<Play> plays;
    int step = 0;
    QTimer timer;
    timer.setInterval(gapMs);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (step == rounds * files.size()) {
            timer.stop();
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
            return;
        }
        const QString file = files[step++ % files.size()];
        const qint64 at = recorder.position();
        QElapsedTimer t;
        t.start();
        player.play(folder + file);
        plays.push_back({file, at, t.nsecsElapsed() / 1000.0});
    });
    timer.start();
    app.exec();
    recorder.position();

    std::vector<double> latency, callUs;
    int silent = 0;
    for (const Play& p : plays) {
        callUs.push_back(p.callUs);
        const qint64 onset =
            recorder.onset(p.calledAt, p.calledAt + SoundRecorder::samplesFor(gapMs));
        if (onset < 0) {
            ++silent;
            std::printf("  #%-3td %-9s silent within %d ms\n", &p - plays.data(),
                        qPrintable(p.file), gapMs);
            continue;
        }
        latency.push_back(SoundRecorder::msFor(onset - p.calledAt) * 1000);
    }
    std::printf("recorded %.1f s; sounds played %zu, heard %zu, silent %d\n",
                SoundRecorder::msFor(qint64(recorder.samples().size())) / 1000, plays.size(),
                latency.size(), silent);
    printStats("play() call", callUs);
    printStats("call -> heard (incl. capture lag)", latency);
    return silent == 0 ? 0 : 2;
}
