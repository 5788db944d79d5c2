#include "LoadDataFile.h"

#include "WordStore.h"

#include <cstring>
#include <new>

namespace quorvane {

std::string tableResourcePath(int tableNumber) {
    switch (tableNumber) {
    case 1: return ":/EA/101";
    case 2: return ":/EA/102";
    case 3: return ":/AE/101";
    case 4: return ":/AE/102";
    default: return {};
    }
}

void appendTableRows(std::string_view bytes, WordStore& store, std::uint32_t rowCap) {
    std::uint32_t rows = 0;
    std::string row;
    std::size_t pos = 0;
    try {
        store.reserve(bytes.size());
        while (pos < bytes.size()) {
            const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
            if (!lf)
                break; // a last row without LF is not a row
            const std::size_t end = static_cast<const char*>(lf) - bytes.data();
            std::string_view raw = bytes.substr(pos, end - pos);
            if (!raw.empty() && raw.back() == '\r') // the usual CR LF row end
                raw.remove_suffix(1);
            if (raw.find('\r') == std::string_view::npos) {
                store.append(raw);
            } else {
                row.clear();
                for (const char ch : raw)
                    if (ch != '\r')
                        row.push_back(ch);
                store.append(row);
            }
            pos = end + 1;
            if (++rows == rowCap)
                break;
        }
    } catch (const std::bad_alloc&) {
        throw TableError(kTableRowRefused,
                         "Out of memory while storing row " + std::to_string(rows + 1));
    } catch (const std::length_error&) {
        throw TableError(kTableRowRefused,
                         "The word store refused row " + std::to_string(rows + 1));
    }
}

} // namespace quorvane
