// The keyboard panel slide with the real timer: how long a slide takes from
// start to its exact end height, and whether every height on the way is a
// whole number of 100-twip steps from the start.
#include "TestWindows.h"
#include "core/lookup/StartRows.h"
#include "windows/app/LargeWindow.h"
#include "windows/kit/DesignCanvas.h"
#include "windows/kit/KeyboardPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace quorvane;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dictionary dictionary(shippedStartRows());
    TestHost host;
    LargeWindow big(dictionary, host);
    big.show();
    if (!QTest::qWaitForWindowExposed(&big))
        return 1;
    big.chooseDirection(Direction::ArmenianToEnglish);
    for (int run = 0; run < 6; ++run) {
        const int start = big.keyboard().heightTwips();
        bool steps = true;
        int last = start, ticks = 0;
        auto c = QObject::connect(&big.keyboard(), &KeyboardPanel::heightChanged, [&](int h) {
            ++ticks;
            last = h;
            if (big.keyboard().slideTimer.isActive() && (h - start) % 100 != 0)
                steps = false;
        });
        QElapsedTimer t;
        t.start();
        big.pressToolbar(Command::Keyboard);
        while (big.keyboard().slideTimer.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double ms = t.nsecsElapsed() / 1e6;
        QObject::disconnect(c);
        std::printf("%s: %d -> %d twips in %d ticks, %.0f ms, client %d px, steps of 100: %s\n",
                    big.keyboard().panelOpen ? "open" : "fold", start, last, ticks, ms,
                    big.controls().client->height(), steps ? "yes" : "NO");
    }
    return 0;
}
