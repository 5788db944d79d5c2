#include "LoadAllTables.h"

#include "LoadDataFile.h"
#include "WordStore.h"
#include "WordTables.h"

namespace quorvane {

void loadAllTables(WordStores& d, LoadProgress& progress) {
    // one caption per table, in the order of kWordTables
    static constexpr const char* kCaptions[kWordTables.size()] = {
        "15%   Loading ...", "40%   Loading ...", "75%   Loading ...", "100%   Loading ..."};
    for (std::size_t i = 0; i < kWordTables.size(); ++i) {
        progress.caption(kCaptions[i]);
        try {
            loadTable(kWordTables[i].number, storeOf(d, kWordTables[i].number));
        } catch (const TableError& e) {
            progress.failed(e.number, e.what());
        }
    }
}

} // namespace quorvane
