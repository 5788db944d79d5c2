#include "WordTables.h"

#include "LoadDataFile.h"
#include "WordStore.h"

#include <cstring>
#include <string>

// Defined by the tables' object (EmbeddedTables.cpp): five offsets from its own
// start, where tables 1..4 begin and where the last one ends, then the bytes.
// Weak, so a program built without the tables links and reports them missing.
extern "C" const unsigned char quorvane_word_tables[] __attribute__((weak));

namespace quorvane {

const WordTableRecipe& wordTable(int number) {
    if (number < 1 || number > static_cast<int>(kWordTables.size()))
        throw TableError(kTableUnknown, "There is no word table number " + std::to_string(number));
    return kWordTables[static_cast<std::size_t>(number - 1)];
}

std::string_view embeddedTable(int number) {
    const WordTableRecipe& t = wordTable(number);
    if (!quorvane_word_tables)
        throw TableError(kTableMissing,
                         "The word table " + std::string(t.name) + " is missing from the program");
    std::uint32_t from = 0, to = 0;
    std::memcpy(&from, quorvane_word_tables + 4 * (number - 1), 4);
    std::memcpy(&to, quorvane_word_tables + 4 * number, 4);
    return {reinterpret_cast<const char*>(quorvane_word_tables) + from, to - from};
}

void loadTable(int number, WordStore& store) {
    appendTableRows(embeddedTable(number), store, wordTable(number).rowCap);
}

void viewTable(int number, WordStore& store) {
    store.view(embeddedTable(number), wordTable(number).rowCap);
}

WordStore& storeOf(WordStores& stores, int number) {
    switch (wordTable(number).number) {
    case kEnglishHeadwords: return stores.englishHeadwords;
    case kArmenianMeanings: return stores.armenianMeanings;
    case kArmenianHeadwords: return stores.armenianHeadwords;
    default: return stores.englishMeanings;
    }
}

void loadWordTables(WordStores& stores) {
    for (const WordTableRecipe& t : kWordTables)
        loadTable(t.number, storeOf(stores, t.number));
}

} // namespace quorvane
