#pragma once
// Headwords near a word that is none: at most two edits away, an edit being a
// letter put in, left out or changed, or two neighbouring letters swapped
// (recieve -> receive). What "did you mean" offers.
#include "Lookup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class WordStore;

struct NearWord {
    int row = 0;      // headword row
    int distance = 0; // edits, 1 or 2; 0 for the word itself written otherwise (և as եվ)
};

class NearWords {
public:
    static constexpr int kMaxDistance = 2;

    // `ranks`: one byte a headword row, smaller for a more common word, as
    // shippedWordRanks() gives them; empty, or of another length than the
    // store: every word counts as equally common.
    NearWords(Direction dir, const WordStore& heads, std::string_view ranks = {});

    // Up to `count` headwords one or two edits from `word` (ArmSCII-8 as typed;
    // folded to lower case as the lookup folds it), best first: fewer edits,
    // then the more common word, then the edit between keys nearer each other
    // on the keyboard, then row order. Each text once; never the word itself.
    std::vector<NearWord> find(std::string_view word, std::size_t count = 3);

private:
    Direction m_dir;
    const WordStore& m_heads;
    std::string_view m_ranks;
    // The Armenian side's headwords as the edits count them (ու one letter, և
    // two), back to back; m_formEnds[n] is where row n's ends.
    std::string m_forms;
    std::vector<std::uint32_t> m_formEnds;
    // From the second query on: rows by length, each with its letters folded
    // into 32 bits (a word two edits away lacks at most two of a row's
    // letters, and has at most two it lacks).
    struct Indexed {
        std::uint32_t letters;
        int row;
    };
    int m_queries = 0;
    int m_indexedRows = -1;
    std::vector<std::vector<Indexed>> m_byLength;
};

// The row a key command may look up for a missed word: the nearest headword
// when no other is as near, else 0. `near` as find() gave it, with room for at
// least two words.
int unambiguousNearest(const std::vector<NearWord>& near);

// Folds `word` as the lookup folds the headwords it compares: Latin letters, and
// for the Armenian side the Armenian ones, to lower case.
std::string foldForLookup(Direction dir, std::string_view word);

} // namespace quorvane
