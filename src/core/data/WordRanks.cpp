#include "WordRanks.h"

#include "WordTables.h"

// Defined by the generated source in the tables' object; weak, so a program
// built without the tables links and simply has no ranks.
extern "C" const char quorvane_word_ranks[] __attribute__((weak));
extern "C" const unsigned quorvane_word_rank_counts[2] __attribute__((weak));

namespace quorvane {

std::string_view shippedWordRanks(int table) {
    if (!quorvane_word_ranks || !quorvane_word_rank_counts)
        return {};
    if (table == kEnglishHeadwords)
        return {quorvane_word_ranks, quorvane_word_rank_counts[0]};
    if (table == kArmenianHeadwords)
        return {quorvane_word_ranks + quorvane_word_rank_counts[0], quorvane_word_rank_counts[1]};
    return {};
}

} // namespace quorvane
