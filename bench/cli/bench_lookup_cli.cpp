// quorvane-lookup as a whole process: (a) one lookup per process, spawned again
// and again (start-up, table loading, the answer); (b) standard input mode fed a
// million words, a mix of headwords, inflected forms, misses and Armenian.
//
//   bench_lookup_cli [runs (200)] [words (1000000)]
#include "BenchStats.h"
#include "core/armenian/ArmScii.h"
#include "core/data/WordStore.h"
#include "core/data/WordTables.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace quorvane;
using Clock = std::chrono::steady_clock;

namespace {

const char* const kProgram = QUORVANE_LOOKUP;

// Runs the program with `args`, stdin from `inFile` (or /dev/null); stdout goes
// through a pipe that is read to the end, as a script reading it would.
// Returns the exit code; `bytes` gets the size of the output.
int spawnOnce(const std::vector<std::string>& args, const char* inFile, std::size_t& bytes) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        std::exit(1);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, inFile ? inFile : "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, pipeFd[1], 1);
    posix_spawn_file_actions_addclose(&fa, pipeFd[0]);
    posix_spawn_file_actions_addclose(&fa, pipeFd[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(kProgram));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, kProgram, &fa, nullptr, argv.data(), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&fa);
    close(pipeFd[1]);
    bytes = 0;
    static char buf[1 << 16];
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
        bytes += static_cast<std::size_t>(n);
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void oneLookup(const char* what, const std::string& word, int runs) {
    std::vector<double> wall;
    int code = 0;
    std::size_t bytes = 0;
    spawnOnce({word}, nullptr, bytes); // warm the page cache
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        code = spawnOnce({word}, nullptr, bytes);
        wall.push_back(ms(Clock::now() - t0));
    }
    std::printf("%-30s n=%d  median %6.2f ms  p95 %6.2f ms  worst %6.2f ms  (exit %d)\n", what,
                runs, percentile(wall, 50), percentile(wall, 95),
                *std::max_element(wall.begin(), wall.end()), code);
}

// A million words: headwords, their inflected forms, misses, Armenian words
// (some in capitals, some with a plural ending).
std::string makeInput(std::size_t count) {
    WordStore en, hy, unused;
    loadTable(kEnglishHeadwords, en);
    loadTable(kArmenianHeadwords, hy);
    std::mt19937 rng(42);
    auto pick = [&](const WordStore& s) {
        return std::string(s.row(1 + static_cast<int>(rng() % s.rowCount())));
    };
    const char* const endings[] = {"s", "ed", "ing", "er", "ly"};
    const char* const irregular[] = {"went", "children", "mice", "better", "studies", "stopped"};
    std::string in;
    in.reserve(count * 12);
    for (std::size_t i = 0; i < count; ++i) {
        switch (i % 10) {
        case 0:
        case 1:
        case 2:
        case 3: in += pick(en); break;
        case 4: in += pick(en) + endings[rng() % 5]; break;
        case 5: in += irregular[rng() % 6]; break;
        case 6:
        case 7: { // misses: letters no headword begins with
            std::string w;
            for (int k = 0; k < 6; ++k)
                w.push_back(static_cast<char>('a' + rng() % 26));
            in += "zq" + w;
            break;
        }
        case 8: in += armToUtf8(pick(hy)); break;
        case 9: {
            std::string w = pick(hy);
            if (!w.empty() && static_cast<unsigned char>(w[0]) >= 0xB3)
                w[0] = static_cast<char>(static_cast<unsigned char>(w[0]) & ~1); // capital
            in += armToUtf8(w) + "\xD5\xB6\xD5\xA5\xD6\x80";                     // -ներ
            break;
        }
        }
        in.push_back('\n');
    }
    return in;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    const std::size_t words = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1000000;

    std::printf("(a) one lookup as a whole process, wall time from spawn to exit:\n");
    oneLookup("English headword (book)", "book", runs);
    oneLookup("English inflected (children)", "children", runs);
    oneLookup("English miss (qxqxq)", "qxqxq", runs);
    oneLookup("Armenian inflected, capitals", "ՏՂԱՆԵՐԸ", runs);

    char path[] = "/tmp/bench_lookup_cli.XXXXXX";
    const int fd = mkstemp(path);
    const std::string input = makeInput(words);
    if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        return 1;
    close(fd);
    std::printf("(b) standard input, %zu words (%.1f MB), output read through a pipe:\n", words,
                static_cast<double>(input.size()) / 1e6);
    std::vector<double> rates;
    for (int i = 0; i < 3; ++i) {
        std::size_t bytes = 0;
        const auto t0 = Clock::now();
        const int code = spawnOnce({"-"}, path, bytes);
        const double s = ms(Clock::now() - t0) / 1000;
        rates.push_back(static_cast<double>(words) / s);
        std::printf("  run %d: %.3f s, %.0f words/s, %.1f MB out (exit %d)\n", i + 1, s,
                    rates.back(), static_cast<double>(bytes) / 1e6, code);
    }
    std::printf("  median %.0f words/s\n", percentile(rates, 50));
    unlink(path);
    return 0;
}
