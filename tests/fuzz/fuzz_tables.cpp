// libFuzzer target: any bytes as an embedded word table, loaded into a word store (copied,
// and read in place) and searched with a prefix taken from the input.
#include "core/data/LoadDataFile.h"
#include "core/data/WordStore.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace quorvane;

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c | 0x20 : c; }

bool startsWithFolded(std::string_view row, std::string_view prefix) {
    if (row.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (fold(static_cast<unsigned char>(row[i])) != fold(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::uint32_t cap = in.ConsumeIntegralInRange<std::uint32_t>(0, 64);
    const int start = in.ConsumeIntegralInRange<int>(-2, 70);
    const std::string prefix = in.ConsumeRandomLengthString(8);
    const std::string bytes = in.ConsumeRemainingBytesAsString();

    WordStore store;
    appendTableRows(bytes, store, cap);

    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    check(store.rowCount() == (cap == 0 ? lines : std::min<int>(lines, int(cap))));
    std::size_t stored = 0;
    for (int r = 1; r <= store.rowCount(); ++r) {
        const std::string_view row = store.row(r);
        check(row.find('\r') == std::string_view::npos && row.find('\n') == std::string_view::npos);
        stored += row.size();
    }
    check(stored <= bytes.size());
    check(store.row(0).empty() && store.row(store.rowCount() + 1).empty());

    // the same bytes read in place, split only as the search walks on: the same answer and rows
    WordStore viewed;
    viewed.view(bytes, cap);
    const int found = store.findPrefix(start, prefix);
    check(viewed.findPrefix(start, prefix) == found);
    check(viewed.rowCount() == store.rowCount() && viewed.longestRow() == store.longestRow());
    for (int r = 1; r <= store.rowCount(); ++r)
        check(viewed.row(r) == store.row(r));
    const int from = std::max(start, 1);
    if (found == 0) {
        for (int r = from; r <= store.rowCount(); ++r)
            check(!startsWithFolded(store.row(r), prefix));
    } else {
        check(found >= from && startsWithFolded(store.row(found), prefix));
        for (int r = from; r < found; ++r)
            check(!startsWithFolded(store.row(r), prefix));
    }
    return 0;
}
