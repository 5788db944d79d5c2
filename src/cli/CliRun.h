#pragma once
// A run of quorvane-lookup: the dictionary, loaded a direction at a time, and
// the two ways words come in (arguments, standard input).
#include "CliArguments.h"
#include "core/data/WordStore.h"
#include "core/lookup/LatinReader.h"
#include "core/lookup/NearWords.h"
#include "core/lookup/WordFinder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::cli {

enum ExitCode : int {
    kFound = 0,
    kNotFound = 1,
    kUsage = 2,
    kNoTables = 3,
    kOutputFailed = 4,
    kNotSpoken = 5
};

// A word to speak: UTF-8, and the espeak-ng voice of its language.
struct SpokenWord {
    std::string text;
    const char* voice;
};

// Speaks the words in turn and returns when they have played; empty when all
// were spoken, else why not (one line).
using Sayer = std::function<std::string(const std::vector<SpokenWord>& words)>;

// espeak-ng through the sound server, both loaded only when it is called.
std::string sayWithEspeak(const std::vector<SpokenWord>& words);

// The stores of both directions, each pair loaded when a word first asks for it:
// a run in one direction reads only half the tables.
class LazyDictionary {
public:
    // Fills the headword and meaning stores of a direction; throws TableError.
    using Loader = std::function<void(Direction, WordStore& heads, WordStore& means)>;
    LazyDictionary(Loader loader, const StartRowTable& startRows);
    ~LazyDictionary();

    WordFinder& finder(Direction dir);
    // Near headwords of a direction, and Armenian headwords read from Latin
    // letters; both break ties with the built-in tables' word ranks when the
    // loaded tables are those.
    NearWords& nearWords(Direction dir);
    LatinReader& latinReader();
    // The answer for headword `row` of a direction, as the finder gives it.
    WordAnswer answer(Direction dir, WordMatch match, int row);

private:
    struct Side;
    Side& side(Direction dir);
    Loader m_loader;
    const StartRowTable& m_startRows;
    std::unique_ptr<Side> m_sides[2];
};

// The tables built into the program (link quorvane_tables), read in place.
LazyDictionary::Loader shippedTables();

// Looks `word` (valid UTF-8) up and appends its block; true when found. A
// Latin word that is no English headword nor a form of one is read as Armenian
// in Latin letters (only that with --hy); a word found nowhere gets the near
// headwords of its side. `spoken` (if given) receives what --say speaks: the
// headword of an exact, inflected or Latin-read match, else the word as given.
bool lookUpWord(std::string& out, std::string_view word, std::optional<Direction> forced,
                LazyDictionary& dict, SpokenWord* spoken = nullptr);

// Carries out parsed options on the given file descriptors; returns the exit
// code. A failed write to `out` is told on `err` (kOutputFailed), except for a
// reader that has gone away, which ends the run quietly.
// `say` speaks the words of --say.
int runCli(const CliOptions& options, LazyDictionary& dict, int in = 0, int out = 1, int err = 2,
           const Sayer& say = sayWithEspeak);

// Closes `out` after the run; a failure reported only now is told on `err`
// and turns `status` into kOutputFailed.
int closeOutput(int status, int out = 1, int err = 2);

} // namespace quorvane::cli
