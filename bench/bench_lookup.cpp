// Core lookup over the built-in tables: every headword typed letter by letter,
// and the worst case, a text that matches nothing scanned to the last row.
#include "BenchStats.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/Lookup.h"
#include "core/lookup/StartRows.h"

#include <chrono>
#include <cstdio>

using namespace quorvane;
using Clock = std::chrono::steady_clock;

static double since(Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count();
}

int main() {
    const auto t0 = Clock::now();
    WordStores s;
    loadWordTables(s);
    const WordStore &eh = s.englishHeadwords, &em = s.armenianMeanings, &ah = s.armenianHeadwords,
                    &am = s.englishMeanings;
    std::printf("loading the four tables: %.2f ms (%d, %d, %d, %d rows)\n", since(t0) / 1000,
                eh.rowCount(), em.rowCount(), ah.rowCount(), am.rowCount());

    const StartRowTable& rows = shippedStartRows();
    volatile int sink = 0;
    for (int side = 0; side < 2; ++side) {
        const WordStore& heads = side ? ah : eh;
        const WordStore& means = side ? am : em;
        const Direction dir = side ? Direction::ArmenianToEnglish : Direction::EnglishToArmenian;
        std::vector<double> us;
        for (int n = 1; n <= heads.rowCount(); ++n) {
            const std::string_view word = heads.row(n);
            for (std::size_t len = 1; len <= word.size(); ++len) {
                const ArmText text{std::string(word.substr(0, len)), true};
                const auto t = Clock::now();
                sink = sink + runLookup(dir, heads, means, text, rows).foundRow;
                us.push_back(since(t));
            }
        }
        printStats(side ? "Armenian keystroke" : "English keystroke", us);

        // no match from row 1 (a first character that is no letter) and from the
        // first letter, both scanned to the last row
        std::vector<double> worst;
        for (const char* t : {"~nomatch", "aqqqqq", "\xB3\xFD\xFD\xFD"}) {
            for (int i = 0; i < 2000; ++i) {
                const auto s = Clock::now();
                sink = sink + runLookup(dir, heads, means, {t, true}, rows).foundRow;
                worst.push_back(since(s));
            }
        }
        printStats(side ? "Armenian no match (full scan)" : "English no match (full scan)", worst);
    }
    return sink == -1;
}
