// The search provider's answers in-process, without the bus: one query to its
// hits, for headwords, prefixes, inflected forms and the misses that get near
// headwords or an Armenian word read from Latin letters. What a query adds to
// the bus's round trip that bench_searchprovider times.
//
//   bench_wordsource [rounds (200)]
#include "BenchStats.h"
#include "WordSource.h"

#include <chrono>
#include <cstdlib>

using quorvane::searchprovider::WordSource;
using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    const char* const hits[] = {"water", "children", "wat",  "ջուր", "ջու",  "book",
                                "mice",  "house",    "appl", "Թ",    "տուն", "running"};
    const char* const misses[] = {"recieve", "wierd",           "definately", "barev", "jur",
                                  "բարեվ",   "shnorhakalutyun", "գիրկք",      "qxqz",  "tommorow"};
    WordSource words;
    for (const char* w : {"water", "ջուր"})
        words.find(w); // both sides' tables loaded first
    for (const auto& [what, list, size] :
         {std::tuple{"hits and prefixes", hits, std::size(hits)},
          std::tuple{"misses (near words, Latin letters)", misses, std::size(misses)}}) {
        std::vector<double> us;
        std::size_t found = 0;
        for (int r = 0; r < rounds; ++r)
            for (std::size_t i = 0; i < size; ++i) {
                const auto t = Clock::now();
                found += words.find(list[i]).size();
                us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t).count());
            }
        printStats(what, us);
        std::printf("%-34s median %8.2f us, %.1f hits a query\n", "", percentile(us, 50),
                    double(found) / double(us.size()));
    }
    return 0;
}
