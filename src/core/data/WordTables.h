#pragma once
// The four word tables built into the program: their numbers, names and row
// caps, written once for the program, the companion, the generator and the tests.
#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

class WordStore;
struct WordStores;

// A headword table is read up to this many rows; the generator keeps each
// direction under it.
inline constexpr std::uint32_t kHeadwordRowCap = 18000;

enum WordTable : int {
    kEnglishHeadwords = 1,  // "EA" 101
    kArmenianMeanings = 2,  // "EA" 102, row N is the meaning of English headword N
    kArmenianHeadwords = 3, // "AE" 101
    kEnglishMeanings = 4,   // "AE" 102
};

struct WordTableRecipe {
    int number;
    std::string_view name; // as the error report names it
    std::uint32_t rowCap;  // 0 = every row
};

// The tables in loading order.
inline constexpr std::array<WordTableRecipe, 4> kWordTables{{
    {kEnglishHeadwords, "EA/101", kHeadwordRowCap},
    {kArmenianMeanings, "EA/102", 0},
    {kArmenianHeadwords, "AE/101", kHeadwordRowCap},
    {kEnglishMeanings, "AE/102", 0},
}};

// The recipe of table 1..4; throws TableError(kTableUnknown) for other numbers.
const WordTableRecipe& wordTable(int number);

// The bytes of a table as the linker placed them in the program (link
// quorvane_tables); throws TableError(kTableMissing) when they are not there.
std::string_view embeddedTable(int number);

// Copies a table's rows into `store`, up to its cap. Throws TableError.
void loadTable(int number, WordStore& store);

// Reads a table's rows in place, split as they are asked for: the quick start
// of a run that looks up a few words. Throws TableError.
void viewTable(int number, WordStore& store);

// The store of `stores` a table fills.
WordStore& storeOf(WordStores& stores, int number);

// Copies all four tables into their stores. Throws TableError.
void loadWordTables(WordStores& stores);

} // namespace quorvane
