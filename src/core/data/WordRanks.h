#pragma once
// How common each headword of the built-in tables is: one byte a row, in row
// order, written by the generator from the word-frequency list. The finders of
// near words and of Armenian in Latin letters put the common word first with it.
#include <string_view>

namespace quorvane {

// A word's byte is sixteen steps for each doubling of its place in the
// frequency list (the first word 0); a word the list does not know has this one.
inline constexpr unsigned char kUnrankedWord = 255;

// The bytes of headword table kEnglishHeadwords or kArmenianHeadwords as the
// program carries them (link quorvane_tables); empty for other tables and in a
// program built without the tables.
std::string_view shippedWordRanks(int table);

} // namespace quorvane
