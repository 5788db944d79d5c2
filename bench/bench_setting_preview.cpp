// One preview step of the settings dialog: a slider or style change until both
// dictionary windows (the real ones, with the shipped word lists, both shown)
// have their new appearance painted. The step should stay within 4 ms so that
// dragging a slider stays smooth.
#include "BenchStats.h"
#include "TestWindows.h"
#include "core/settings/SettingsKeys.h"
#include "windows/app/LargeWindow.h"
#include "windows/compact/CompactWindow.h"
#include "windows/settings/SettingsDialog.h"
#include "windows/settings/SettingsHost.h"
#include "windows/settings/Values.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>

#include <ctime>
#include <functional>

using namespace quorvane;

namespace {

class BothWindows : public SettingsHost {
public:
    BothWindows(DictionaryWindow& big, DictionaryWindow& mini) : m_large(big), m_compact(mini) {}
    void applyAppearance(const AppearanceCall& call) override {
        QElapsedTimer t;
        t.start();
        quorvane::applyAppearance(call.window == kLargeWindow ? m_large : m_compact, call);
        applyNs += t.nsecsElapsed();
    }
    qint64 applyNs = 0;
    Settings currentSettings() override {
        Settings s = defaultSettings();
        readAppearance(m_large, s);
        return s;
    }
    void setSoundFlags(const Settings&) override {}

private:
    DictionaryWindow& m_large;
    DictionaryWindow& m_compact;
};

// Counts the paints of a window's widgets, to be sure each step repainted it.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) {
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// CPU time of this thread: what a step costs, whatever else the machine runs.
double cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

QPoint handleCentre(QSlider* s) {
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.sliderPosition = o.sliderValue = s->value();
    return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s).center();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dictionary dictionary(shippedStartRows());
    loadShippedTables(dictionary);
    TestHost windowHost;
    LargeWindow big(dictionary, windowHost);
    big.storesLoaded();
    CompactWindow mini(dictionary, windowHost, big.listOf(0), big.listOf(1));
    for (const AppearanceCall& c : loadAppearanceCalls(defaultSettings()))
        quorvane::applyAppearance(
            c.window == kLargeWindow ? static_cast<DictionaryWindow&>(big) : mini, c);
    big.show();
    mini.show();
    if (!QTest::qWaitForWindowExposed(&big) || !QTest::qWaitForWindowExposed(&mini))
        return 1;
    big.controls().searchBox->setFocus();
    QTest::keyClicks(big.controls().searchBox, "lang"); // lists scrolled into the words

    BothWindows host(big, mini);
    SettingsDialog d(host, &big);
    d.pageTabs->tabs()->setCurrentIndex(1);
    d.show();
    if (!QTest::qWaitForWindowExposed(&d))
        return 1;
    QCoreApplication::processEvents();

    PaintCounter bigPaints(&big), miniPaints(&mini);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 400;
    bool allPainted = true;
    // The word list colour is for the large window only: the compact one stays as it is.
    auto measure = [&](const char* what, const std::function<void(int)>& step,
                       bool bothChange = true) {
        std::vector<double> us, cpu, apply;
        int unpainted = 0;
        for (int i = 0; i < rounds; ++i) {
            const int b = bigPaints.paints, m = miniPaints.paints;
            host.applyNs = 0;
            QElapsedTimer t;
            t.start();
            const double c0 = cpuMicroseconds();
            step(i);
            QCoreApplication::sendPostedEvents(); // layout, then the paint of both windows
            cpu.push_back(cpuMicroseconds() - c0);
            us.push_back(t.nsecsElapsed() / 1e3);
            apply.push_back(host.applyNs / 1e3);
            if (bigPaints.paints == b || (bothChange && miniPaints.paints == m))
                ++unpainted;
        }
        printStats(what, us);
        printStats("  CPU time", cpu);
        printStats("  of which ApplyAppearance", apply);
        if (unpainted) {
            std::printf("  %d steps without a paint of both windows\n", unpainted);
            allPainted = false;
        }
    };

    const char* names[4] = {"search box colour", "word list colour", "meaning colour",
                            "text colour"};
    for (int i = 0; i < 4; ++i) {
        QSlider* s = d.colourSliders[i];
        measure(
            names[i], [s](int n) { s->setValue((n * 37 * 15) % 4500); }, i != 1);
    }
    measure("text size", [&](int n) { d.fontSizeSlider->setValue(8 + n % 9); });
    measure("style", [&](int n) { d.fontStyleBox->setCurrentIndex((n + 1) % 4); });

    // A drag with the mouse along the search box slider, one pixel (15 positions) a step.
    QSlider* s = d.colourSliders[0];
    s->setValue(0);
    QCoreApplication::processEvents();
    QPoint at = handleCentre(s);
    QTest::mousePress(s, Qt::LeftButton, {}, at);
    measure("drag search box slider", [&](int n) {
        at.rx() += (n / 150) % 2 ? -2 : 2; // back and forth along the strip
        QTest::mouseMove(s, at);
    });
    QTest::mouseRelease(s, Qt::LeftButton, {}, at);

    std::printf("every step repainted both windows: %s\n", allPainted ? "yes" : "NO");
    return allPainted ? 0 : 2;
}
