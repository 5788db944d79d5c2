// Opening each small dialog: made from its design and shown until its first paint, and
// the making alone. Opening should stay well under 50 ms, so a click on Setting or
// Export answers at once.
#include "BenchStats.h"
#include "core/settings/SettingsKeys.h"
#include "windows/auxiliary/AboutBox.h"
#include "windows/auxiliary/CaptureNotice.h"
#include "windows/auxiliary/ExportDialog.h"
#include "windows/auxiliary/ExportHost.h"
#include "windows/settings/SettingsDialog.h"
#include "windows/settings/SettingsHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace quorvane;

namespace {

class QuietSettings : public SettingsHost {
public:
    void applyAppearance(const AppearanceCall&) override {}
    Settings currentSettings() override { return defaultSettings(); }
    void setSoundFlags(const Settings&) override {}
};

class QuietExport : public ExportHost {
public:
    void stopCaptures() override {}
    QList<ExportEntry> visibleEntries() override { return {}; }
    QString exportFolder() override { return {}; }
};

// Notes the first paint of the dialog itself.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void measure(const char* name, int rounds, const std::function<std::unique_ptr<QDialog>()>& make) {
    std::vector<double> made, shown;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<QDialog> d = make();
        made.push_back(t.nsecsElapsed() / 1e3);
        FirstPaint paint;
        d->installEventFilter(&paint);
        d->show();
        while (!paint.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        shown.push_back(t.nsecsElapsed() / 1e3);
        d->removeEventFilter(&paint);
        d.reset();
        QCoreApplication::processEvents(); // the closed window's clean-up, outside the timing
    }
    // the first opening loads fonts and pictures: apart from the rest
    std::printf("%-15s first %6.2f ms | made: median %5.2f ms, p95 %5.2f ms | made and painted: "
                "median %5.2f ms, p95 %5.2f ms\n",
                name, shown.front() / 1e3, percentile(made, 50) / 1e3, percentile(made, 95) / 1e3,
                percentile(shown, 50) / 1e3, percentile(shown, 95) / 1e3);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QuietSettings settings;
    QuietExport exporter;
    measure("settings", rounds, [&] { return std::make_unique<SettingsDialog>(settings); });
    measure("export", rounds, [&] { return std::make_unique<ExportDialog>(exporter); });
    measure("about", rounds, [] { return std::make_unique<AboutBox>(); });
    measure("capture notice", rounds, [] { return std::make_unique<CaptureNotice>(); });
    return 0;
}
