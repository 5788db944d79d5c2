#include "LoadAllTables.h"

#include "LoadDataFile.h"
#include "TableResource.h"
#include "WordStore.h"

namespace quorvane {

namespace {

constexpr std::uint32_t kHeadwordRowCap = 18000;

void step(LoadProgress& progress, const char* caption, int table, std::uint32_t cap,
          WordStore& store) {
    progress.caption(caption);
    try {
        LoadTable(table, cap, store);
    } catch (const TableError& e) {
        progress.failed(e.number, e.what());
    }
}

} // namespace

void LoadAllTables(WordStores& d, LoadProgress& progress) {
    step(progress, "15%   Loading ...", 1, kHeadwordRowCap, d.ListViewEnglish);
    step(progress, "40%   Loading ...", 2, 0, d.ListView_ArmMean);
    step(progress, "75%   Loading ...", 3, kHeadwordRowCap, d.ListView_Arm);
    step(progress, "100%   Loading ...", 4, 0, d.ListView_EngMean);
}

} // namespace quorvane
