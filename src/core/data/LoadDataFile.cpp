#include "LoadDataFile.h"

#include "WordStore.h"

#include <new>

namespace quorvane {

void appendTableRows(std::string_view bytes, WordStore& store, std::uint32_t rowCap) {
    std::uint32_t rows = 0;
    try {
        store.appendRows(bytes, rowCap, rows);
    } catch (const std::bad_alloc&) {
        throw TableError(kTableRowRefused,
                         "Out of memory while storing row " + std::to_string(rows + 1));
    } catch (const std::length_error&) {
        throw TableError(kTableRowRefused,
                         "The word store refused row " + std::to_string(rows + 1));
    }
}

} // namespace quorvane
