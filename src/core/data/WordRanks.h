#pragma once
// How common each headword of the built-in tables is: one byte a row, in row
// order, written by the generator from the word-frequency list. The finders of
// near words and of Armenian in Latin letters put the common word first with it.
#include <string_view>

namespace quorvane {

// A word the frequency list does not know; every known word has a smaller byte.
inline constexpr unsigned char kUnrankedWord = 255;

// The byte for a place in the frequency list (1 = the most frequent word):
// sixteen steps for each doubling of the place; 0 or less, or a place past
// the list, gives kUnrankedWord.
unsigned char rankByte(long place);

// The bytes of headword table kEnglishHeadwords or kArmenianHeadwords as the
// program carries them (link quorvane_tables); empty for other tables and in a
// program built without the tables.
std::string_view shippedWordRanks(int table);

// C++ source that gives shippedWordRanks() these bytes (for the generator).
std::string wordRanksSource(std::string_view english, std::string_view armenian);

} // namespace quorvane
