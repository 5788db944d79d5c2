// The finders a missed word runs, over the built-in tables: near headwords for
// words one or two edits from a headword (English and Armenian), and Armenian
// headwords read from Latin letters, and what the first call pays to read
// every headword once. Times are the thread's CPU time, so other programs on
// a busy machine do not count in them; the median is printed beside the mean.
//
//   bench_finders [words (5000)]
#include "BenchStats.h"
#include "core/armenian/ArmScii.h"
#include "core/data/WordRanks.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"
#include "core/lookup/LatinReader.h"
#include "core/lookup/NearWords.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <unordered_set>

using namespace quorvane;

namespace {

// The calling thread's CPU time.
struct Clock {
    using time_point = double; // microseconds
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    }
};

double since(Clock::time_point t) { return Clock::now() - t; }

void print(const char* what, const std::vector<double>& us) {
    printStats(what, us);
    std::printf("%-34s median %8.2f us\n", "", percentile(us, 50));
}

// `word` with one or two random edits, none of which leaves it a headword.
std::string misspelt(std::string word, std::mt19937& rng, const std::string& letters) {
    const int edits = 1 + static_cast<int>(rng() % 2);
    for (int e = 0; e < edits && word.size() > 1; ++e) {
        const std::size_t at = rng() % word.size();
        const char letter = letters[rng() % letters.size()];
        switch (rng() % 4) {
        case 0: word.insert(word.begin() + static_cast<long>(at), letter); break;
        case 1: word.erase(at, 1); break;
        case 2: word[at] = letter; break;
        case 3:
            if (at + 1 < word.size())
                std::swap(word[at], word[at + 1]);
            break;
        }
    }
    return word;
}

// A chat spelling of an Armenian word (ArmSCII-8), letter by letter.
std::string chatSpelling(std::string_view arm) {
    static const char* const latin[] = {
        "a",  "b", "g", "d",  "e",  "z",  "e",  "y", "t", "zh", "i", "l",  "kh",
        "ts", "k", "h", "dz", "gh", "ch", "m",  "y", "n", "sh", "o", "ch", "p",
        "j",  "r", "s", "v",  "t",  "r",  "ts", "",  "p", "q",  "o", "f"}; // ա .. ֆ, lower case,
                                                                           // every other byte from
                                                                           // 0xB3
    std::string out;
    for (std::size_t i = 0; i < arm.size(); ++i) {
        const auto b = static_cast<unsigned char>(arm[i]);
        if (b == 0xE1 && i + 1 < arm.size() && static_cast<unsigned char>(arm[i + 1]) == 0xF5) {
            out += "u";
            ++i;
        } else if (b == 0xA2) {
            out += "ev";
        } else if (b >= 0xB3 && b <= 0xFD && (b & 1)) {
            out += latin[(b - 0xB3) / 2];
        } else {
            out.push_back(static_cast<char>(b));
        }
    }
    return out;
}

void nearWords(const char* what, Direction dir, int table, int words, std::mt19937& rng) {
    WordStore heads;
    loadTable(table, heads);
    const std::string_view ranks = shippedWordRanks(table);
    // The first call reads every row as it is; the second makes the index.
    std::vector<double> first, second;
    const char* const word = dir == Direction::EnglishToArmenian ? "recieve" : "\xB3\xF1\xBB\xED";
    for (int i = 0; i < 20; ++i) {
        NearWords fresh(dir, heads, ranks);
        auto t = Clock::now();
        fresh.find(word);
        first.push_back(since(t));
        t = Clock::now();
        fresh.find(word);
        second.push_back(since(t));
    }
    char label[96];
    std::snprintf(label, sizeof label, "%s, first call", what);
    print(label, first);
    std::snprintf(label, sizeof label, "%s, second call", what);
    print(label, second);

    std::unordered_set<std::string> known;
    for (int n = 1; n <= heads.rowCount(); ++n)
        known.emplace(foldForLookup(dir, heads.row(n)));
    std::string letters;
    if (dir == Direction::EnglishToArmenian)
        letters = "abcdefghijklmnopqrstuvwxyz";
    else
        for (int b = 0xB3; b <= 0xFD; b += 2)
            letters.push_back(static_cast<char>(b));
    NearWords near(dir, heads, ranks);
    near.find("x");
    near.find("x"); // the index made
    std::vector<double> us;
    std::size_t offered = 0;
    volatile int sink = 0;
    while (static_cast<int>(us.size()) < words) {
        const std::string word(heads.row(1 + static_cast<int>(rng() % heads.rowCount())));
        if (word.size() < 3)
            continue;
        const std::string typo = misspelt(word, rng, letters);
        if (known.count(foldForLookup(dir, typo)))
            continue;
        const auto t = Clock::now();
        const std::vector<NearWord> found = near.find(typo);
        us.push_back(since(t));
        offered += found.empty() ? 0 : 1;
        sink = sink + static_cast<int>(found.size());
    }
    std::snprintf(label, sizeof label, "%s, missed word", what);
    print(label, us);
    std::printf("  (%zu of %d missed words had near headwords)\n", offered, words);
}

} // namespace

int main(int argc, char** argv) {
    const int words = argc > 1 ? std::atoi(argv[1]) : 5000;
    std::mt19937 rng(27);
    nearWords("near words, English", Direction::EnglishToArmenian, kEnglishHeadwords, words, rng);
    nearWords("near words, Armenian", Direction::ArmenianToEnglish, kArmenianHeadwords, words, rng);

    WordStore hy, en;
    loadTable(kArmenianHeadwords, hy);
    loadTable(kEnglishHeadwords, en);
    LatinReader reader(hy, shippedWordRanks(kArmenianHeadwords));
    reader.find("barev");
    std::vector<double> us, english;
    int right = 0;
    volatile int sink = 0;
    for (int i = 0; i < words; ++i) {
        const int row = 1 + static_cast<int>(rng() % hy.rowCount());
        const std::string latin = chatSpelling(hy.row(row));
        const auto t = Clock::now();
        const std::vector<LatinReading> found = reader.find(latin);
        us.push_back(since(t));
        right += !found.empty() && hy.row(found[0].row) == hy.row(row);
        // an English word through the reader, as a missed English word goes
        const std::string_view word = en.row(1 + static_cast<int>(rng() % en.rowCount()));
        const auto t2 = Clock::now();
        sink = sink + static_cast<int>(reader.find(word).size());
        english.push_back(since(t2));
    }
    print("Latin reader, chat spelling", us);
    std::printf("  (the headword itself first for %d of %d)\n", right, words);
    print("Latin reader, English word", english);
    return 0;
}
