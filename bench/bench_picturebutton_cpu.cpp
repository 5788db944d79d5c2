// Process CPU time of one picture button at rest and with its hover poll
// running on the real timer.
// Usage: bench_picturebutton_cpu [seconds per phase] [poll interval in ms]
#include "windows/controls/CursorProbe.h"
#include "windows/controls/PictureButton.h"
#include "windows/controls/PollTimer.h"
#include "windows/controls/QtPollTimer.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace quorvane;

namespace {

// Does the real probe's work each tick, then reports the button as under the
// cursor so the poll keeps running with no mouse.
class AlwaysOver final : public CursorProbe {
public:
    QWidget* button = nullptr;
    QWidget* widgetAtCursor() const override {
        found = QApplication::widgetAt(QCursor::pos());
        return button;
    }
    mutable QWidget* found = nullptr;
};

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Runs the event loop for `ms`; a nested loop, since quitting the application
// would close its windows.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Percent of one core used while the event loop runs for `ms`.
double measure(int ms) {
    QElapsedTimer wall;
    const double cpu0 = cpuSeconds();
    wall.start();
    runFor(ms);
    const double cpu = cpuSeconds() - cpu0;
    return 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    const int ms = int(seconds * 1000);
    const int interval = argc > 2 ? std::atoi(argv[2]) : PictureButton::HoverPollIntervalMs;

    auto probe = std::make_shared<AlwaysOver>();
    PictureButton button(probe, std::make_unique<QtPollTimer>(interval));
    QPixmap normal(80, 24), hover(80, 24), down(80, 24);
    normal.fill(Qt::gray);
    hover.fill(Qt::lightGray);
    down.fill(Qt::darkGray);
    button.setPicture(normal);
    button.setPictureHover(hover);
    button.setPictureDown(down);
    probe->button = &button;
    button.show();

    // Let showing and first paint settle before measuring.
    runFor(300);

    const double rest = measure(ms);
    const bool restPolling = button.pollTimer()->isActive();

    int ticks = 0;
    QObject::connect(button.pollTimer(), &PollTimer::timeout, [&] { ++ticks; });
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button.mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    if (!button.pollTimer()->isActive() || button.state() != PictureButton::Hover) {
        std::fprintf(stderr, "the hover poll did not start\n");
        return 1;
    }
    const double hovering = measure(ms);

    std::printf("platform: %s, interval %d ms, %.1f s per phase\n",
                qPrintable(QApplication::platformName()), interval, seconds);
    std::printf("at rest:  %.3f%% of one core (poll %s)\n", rest,
                restPolling ? "running" : "stopped");
    std::printf("hovering: %.3f%% of one core (%d ticks, %.1f per second)\n", hovering, ticks,
                ticks / seconds);
    return 0;
}
