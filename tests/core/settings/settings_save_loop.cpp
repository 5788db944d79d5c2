// Helper of test_settings_crash: saves two different settings in turn until it is killed.
#include "core/settings/XMLSubs.h"

#include <cstdio>

using namespace quorvane;

namespace {

struct StderrUi : SettingsUi {
    void showWriteError(const QString& text, const QString&) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
};

} // namespace

int main() {
    Settings first = defaultSettings();
    Settings second = first;
    second.Sound_Tabs = false;
    second.Color_Meaning = 255;
    second.Font_Size = 13;
    // Long enough that a kill often lands inside a write.
    second.Font_Color = 1234567;
    StderrUi ui;
    if (!saveSettingsFile(first, ui))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (unsigned long i = 1;; ++i)
        if (!saveSettingsFile(i % 2 ? second : first, ui))
            return 1;
}
