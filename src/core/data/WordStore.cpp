#include "WordStore.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace quorvane {
namespace {

inline unsigned char foldLatin(unsigned char b) {
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b | 0x20) : b;
}

} // namespace

WordStore::WordStore() : m_ends{0} {}

void WordStore::append(std::string_view row) {
    if (m_text.size() + row.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("word store is full");
    m_text.append(row);
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    m_first.push_back(row.empty() ? 0 : foldLatin(static_cast<unsigned char>(row[0])));
}

void WordStore::reserve(std::size_t textBytes) {
    if (textBytes > std::numeric_limits<std::uint32_t>::max())
        return; // append() reports what does not fit
    m_text.reserve(m_text.size() + textBytes);
    const std::size_t rows = textBytes / 8 + 1; // rows are rarely shorter than that
    m_ends.reserve(m_ends.size() + rows);
    m_first.reserve(m_first.size() + rows);
}

void WordStore::clear() {
    m_text.clear();
    m_ends.assign(1, 0);
    m_first.clear();
}

int WordStore::findPrefix(int start, std::string_view prefix) const {
    const int count = rowCount();
    if (start < 1)
        start = 1;
    if (prefix.empty())
        return start <= count ? start : 0;
    const unsigned char first = foldLatin(static_cast<unsigned char>(prefix[0]));
    const char* text = m_text.data();
    const std::size_t len = prefix.size();
    const unsigned char* firsts = m_first.data();
    for (int n = start; n <= count; ++n) {
        if (firsts[n - 1] != first)
            continue;
        const std::uint32_t b = m_ends[n - 1];
        if (m_ends[n] - b < len)
            continue;
        const char* r = text + b;
        std::size_t i = 1;
        for (; i < len; ++i) {
            const auto x = static_cast<unsigned char>(r[i]);
            const auto y = static_cast<unsigned char>(prefix[i]);
            if (x != y && foldLatin(x) != foldLatin(y))
                break;
        }
        if (i == len)
            return n;
    }
    return 0;
}

} // namespace quorvane
