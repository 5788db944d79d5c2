// Start-up cost of the settings: the whole load of the default file (path, existence
// check, file read, parse, conversions), the parse and conversions alone, and the save.
// Target: the load at start-up within 5 ms. Then files just under the 64 MiB cap, padded
// in the ways that cost a reader most, against the default file: target at most 500 ms more.
#include "BenchStats.h"

#include "core/settings/Appearance.h"
#include "core/settings/PrivateFolder.h"
#include "core/settings/XMLLib.h"
#include "core/settings/XMLSubs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>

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

double cpuMicroseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The default file with `pad` repeated before its keys (or after the whole text) up to
// just under the cap; an empty `pad` gives one line as long as that.
std::string paddedFile(const std::string& pad, bool after) {
    const std::string text = settingsFileText(defaultSettings());
    const std::size_t cap = static_cast<std::size_t>(XMLLib::kMaxFileSize) - text.size() - 64;
    std::string padding;
    padding.reserve(cap);
    if (pad.empty())
        padding = "\t<!-- " + std::string(cap - 16, 'x') + " -->\r\n";
    while (padding.size() + pad.size() <= cap && !pad.empty())
        padding += pad;
    if (after)
        return text + padding;
    const std::size_t keys = text.find("\t<");
    return text.substr(0, keys) + padding + text.substr(keys);
}

// LoadSettings of each padded file, best of three, against `defaultUs` for the default file.
bool bigFiles(const QString& path, CountingUi& ui, double defaultUs) {
    struct Shape {
        const char* name;
        const char* pad;
        bool after;
    };
    const Shape shapes[] = {
        {"one line before the keys", "", false},
        {"short lines before the keys", "\t<Pad value=\"0\"/>\r\n", false},
        {"near-miss tags before the keys", "<Sound_<Font_<Color_", false},
        {"lone '<' before the keys", "<", false},
        {"lines after the document", "\t<Pad/>\r\n", true},
    };
    bool met = true;
    for (const Shape& shape : shapes) {
        const std::string text = paddedFile(shape.pad, shape.after);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(text.data(), qint64(text.size())) != qint64(text.size()))
            return false;
        f.close();
        // the floor for any reader that holds the text: reading the file into memory
        double readCpu = 1e300;
        for (int i = 0; i < 3; ++i) {
            PrivateFolder folder(QFileInfo(path).path(), PrivateFolder::Mode::Open);
            const double cpu0 = cpuMicroseconds();
            const std::optional<std::string> bytes = folder.readText(
                QFile::encodeName(QFileInfo(path).fileName()), XMLLib::kMaxFileSize);
            readCpu = std::min(readCpu, cpuMicroseconds() - cpu0);
            if (!bytes)
                return false;
        }
        double best = 1e300, bestCpu = 1e300;
        for (int i = 0; i < 3; ++i) {
            Settings s;
            const auto t0 = Clock::now();
            const double cpu0 = cpuMicroseconds();
            const bool read = loadSettingsFile(s, ui);
            best = std::min(best, microseconds(t0));
            bestCpu = std::min(bestCpu, cpuMicroseconds() - cpu0);
            if (!read || !(s == defaultSettings())) {
                std::fprintf(stderr, "%s: not read as the default settings\n", shape.name);
                return false;
            }
        }
        const double later = (best - defaultUs) / 1000;
        // on a machine shared with other work the processor time tells the cost better
        std::printf("%-32s %4.1f MB %7.1f ms (processor %6.1f ms, the file read alone %6.1f ms), "
                    "%7.1f ms more than the default file (target <= 500): %s\n",
                    shape.name, double(text.size()) / 1e6, best / 1000, bestCpu / 1000,
                    readCpu / 1000, later, later <= 500 ? "met" : "MISSED");
        met = met && later <= 500;
    }
    saveSettingsFile(defaultSettings(), ui);
    return met;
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
    const bool bigMet = bigFiles(home.filePath("config") + "/quorvane/talvex_setting.xml", ui,
                                 percentile(load, 50));
    printStats("LoadSettings (file, parse, convert)", load);
    printStats("parse and convert only", parse);
    printStats("SaveSettings (write, sync, rename)", save);
    const double p99 = percentile(load, 99);
    std::printf("load p99 %.3f ms against the 5 ms target: %s\n", p99 / 1000,
                p99 <= 5000 ? "met" : "MISSED");
    return ui.boxes == 0 && p99 <= 5000 && bigMet ? 0 : 1;
}
