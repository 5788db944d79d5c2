#pragma once
// Eastern Armenian typed in Latin letters: the everyday chat spellings (barev,
// shnorhakalutyun, jur, dzerq) and the scholarly ones with and without their
// marks (ISO 9985, BGN: šnorhakalut‘yun, ǰur). It proposes the Armenian
// spellings a Latin word may stand for and keeps those that are headwords.
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class WordStore;

struct LatinReading {
    int row = 0;  // Armenian headword row
    int cost = 0; // how far the reading strays from the likeliest one; 0 = none
};

class LatinReader {
public:
    // `heads`: Armenian headwords in lower case and in Armenian alphabetical
    // order, as the generator writes them. `ranks`: one byte a row as
    // shippedWordRanks() gives them; empty or of another length: none.
    explicit LatinReader(const WordStore& heads, std::string_view ranks = {});

    // Headwords `latin` (UTF-8, any case) may spell, best first: the likelier
    // reading of its letters, weighed against how common each word is. Empty
    // when `latin` holds anything but Latin letters (marks allowed),
    // apostrophes, blanks and hyphens.
    std::vector<LatinReading> find(std::string_view latin, std::size_t count = 3) const;

    // True when `utf8` is something find() reads: Latin letters with at least one
    // letter, and only the marks, apostrophes, blanks and hyphens it knows.
    static bool readable(std::string_view utf8);

private:
    struct Range {
        int lo, hi; // rows [lo, hi) whose sort key begins with a prefix
    };
    Range narrow(Range within, std::string_view key) const;

    const WordStore& m_heads;
    std::string_view m_ranks;
};

} // namespace quorvane
