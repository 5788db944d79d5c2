#pragma once
// A word looked up as a whole: the headword itself, else the dictionary form it
// is an inflected form of, else the first headword that begins with it (the
// lookup of the search box).
#include "Lookup.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class WordStore;
struct StartRowTable;

enum class WordMatch { None, Exact, Inflected, Prefix };

struct WordAnswer {
    WordMatch match = WordMatch::None;
    int row = 0;          // headword row; 0 when nothing matched
    std::string headword; // ArmSCII-8
    std::string meaning;  // ArmSCII-8, one alternative a line (CR LF)
};

class WordFinder {
public:
    WordFinder(Direction dir, const WordStore& heads, const WordStore& means,
               const StartRowTable& startRows);

    // `text` as typed: Latin letters match in either case, Armenian ones are
    // folded to lower case first. An inexact text never matches.
    WordAnswer find(const ArmText& text);

    // First row whose headword is `folded` (lower case), or 0.
    int exactRow(std::string_view folded);

private:
    WordAnswer answer(WordMatch match, int row) const;

    Direction m_dir;
    const WordStore& m_heads;
    const WordStore& m_means;
    const StartRowTable& m_startRows;
    // Headword rows by the hash of their Latin-folded text. Built on the first
    // word that is not found as itself; one allocation of two bytes a slot for
    // tables of up to 65,535 rows, so a one-word run pays little for it.
    std::vector<std::uint16_t> m_smallSlots;
    std::vector<std::uint32_t> m_slots;
};

} // namespace quorvane
