// Start-up cost of the settings: the whole load of the default file (path, existence
// check, file read, parse, conversions), the parse and conversions alone, and the save.
// Target: the load at start-up within 5 ms.
#include "BenchStats.h"

#include "core/settings/Appearance.h"
#include "core/settings/XMLLib.h"
#include "core/settings/XMLSubs.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

using namespace quorvane;
using Clock = std::chrono::steady_clock;

namespace {

struct CountingUi : SettingsUi {
    void showWriteError(const QString&, const QString&) override { ++boxes; }
    int boxes = 0;
};

double microseconds(Clock::time_point from) {
    return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath("cache")));
    CountingUi ui;

    // First start: the folder is made and the defaults written, then read.
    Settings first;
    auto t0 = Clock::now();
    const bool ok = loadSettingsFile(first, ui);
    std::printf("%-34s %8.2f us\n", "first start (writes defaults)", microseconds(t0));
    if (!ok || ui.boxes != 0 || !(first == defaultSettings())) {
        std::fprintf(stderr, "the first load failed\n");
        return 1;
    }

    std::vector<double> load, parse, save;
    const std::string text = settingsFileText(defaultSettings());
    for (int i = 0; i < runs; ++i) {
        Settings s;
        t0 = Clock::now();
        loadSettingsFile(s, ui);
        const auto calls = loadAppearanceCalls(s);
        load.push_back(microseconds(t0));
        if (calls[0].fontSize != 10)
            return 1;

        XMLLib reader;
        Settings p;
        t0 = Clock::now();
        reader.setXMLData(text);
        readSettings(reader, p);
        parse.push_back(microseconds(t0));
    }
    for (int i = 0; i < runs / 10 + 1; ++i) {
        t0 = Clock::now();
        saveSettingsFile(defaultSettings(), ui);
        save.push_back(microseconds(t0));
    }
    printStats("LoadSettings (file, parse, convert)", load);
    printStats("parse and convert only", parse);
    printStats("SaveSettings (write, sync, rename)", save);
    const double p99 = percentile(load, 99);
    std::printf("load p99 %.3f ms against the 5 ms target: %s\n", p99 / 1000,
                p99 <= 5000 ? "met" : "MISSED");
    return ui.boxes == 0 && p99 <= 5000 ? 0 : 1;
}
