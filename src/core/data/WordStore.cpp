#include "WordStore.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace quorvane {
namespace {

inline unsigned char foldLatin(unsigned char b) {
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b | 0x20) : b;
}

constexpr std::size_t kMaxText = std::numeric_limits<std::uint32_t>::max();

// Viewed rows are split this many at a time while a search walks on.
constexpr int kSplitStep = 256;

} // namespace

WordStore::WordStore() : m_ends{0} {}

void WordStore::pushRow(std::uint32_t end, std::string_view row) const {
    m_ends.push_back(end);
    m_first.push_back(row.empty() ? 0 : foldLatin(static_cast<unsigned char>(row[0])));
    m_longest = std::max(m_longest, row.size());
}

void WordStore::append(std::string_view row) {
    if (m_view.data() != nullptr)
        copyViewedRows();
    if (m_text.size() + row.size() > kMaxText)
        throw std::length_error("word store is full");
    m_text.append(row);
    pushRow(static_cast<std::uint32_t>(m_text.size()), row);
}

void WordStore::appendRows(std::string_view bytes, std::uint32_t rowCap, std::uint32_t& stored) {
    stored = 0;
    reserve(bytes.size());
    std::string row;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        if (!lf)
            break; // a last row without LF is not a row
        const std::size_t end =
            static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
        std::string_view raw = bytes.substr(pos, end - pos);
        if (!raw.empty() && raw.back() == '\r') // the usual CR LF row end
            raw.remove_suffix(1);
        if (raw.find('\r') == std::string_view::npos) {
            append(raw);
        } else {
            row.clear();
            for (const char ch : raw)
                if (ch != '\r')
                    row.push_back(ch);
            append(row);
        }
        pos = end + 1;
        if (++stored == rowCap)
            break;
    }
}

void WordStore::view(std::string_view bytes, std::uint32_t rowCap) {
    clear();
    if (bytes.size() > kMaxText) {
        std::uint32_t stored = 0;
        appendRows(bytes, rowCap, stored); // says what does not fit
        return;
    }
    m_view = bytes;
    m_viewCap = rowCap;
    m_viewDone = bytes.empty();
    m_ends.reserve(bytes.size() / 16 + 1); // rows are rarely shorter than that
    m_first.reserve(bytes.size() / 16 + 1);
}

bool WordStore::splitTo(int n) const {
    if (n <= splitRows())
        return true;
    if (m_viewDone)
        return false;
    const char* const base = m_view.data();
    std::size_t pos = m_ends.back();
    while (splitRows() < n) {
        if (m_viewCap != 0 && static_cast<std::uint32_t>(splitRows()) == m_viewCap) {
            m_viewDone = true;
            break;
        }
        const void* lf = std::memchr(base + pos, '\n', m_view.size() - pos);
        if (!lf) {
            m_viewDone = true;
            break;
        }
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
        std::string_view row = m_view.substr(pos, end - pos);
        if (!row.empty() && row.back() == '\r')
            row.remove_suffix(1);
        if (std::memchr(row.data(), '\r', row.size())) {
            copyViewedRows(); // a CR inside a row: stored as a copy without it
            return n <= splitRows();
        }
        pushRow(static_cast<std::uint32_t>(end + 1), row);
        pos = end + 1;
    }
    return n <= splitRows();
}

void WordStore::copyViewedRows() const {
    const std::string_view bytes = m_view;
    const std::uint32_t cap = m_viewCap;
    auto* self = const_cast<WordStore*>(this); // only the mutable split state changes
    self->clear();
    std::uint32_t stored = 0;
    self->appendRows(bytes, cap, stored);
}

void WordStore::reserve(std::size_t textBytes) {
    if (textBytes > kMaxText)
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
    m_longest = 0;
    m_view = {};
    m_viewCap = 0;
    m_viewDone = true;
}

bool WordStore::holds(int n, std::size_t len) const { return rowAt(n).size() >= len; }

int WordStore::findPrefix(int start, std::string_view prefix) const {
    if (start < 1)
        start = 1;
    if (prefix.empty())
        return hasRow(start) ? start : 0;
    const unsigned char first = foldLatin(static_cast<unsigned char>(prefix[0]));
    const std::size_t len = prefix.size();
    for (int n = start;;) {
        // a viewed row is followed by its LF (and may end in a CR the row does not
        // hold): its stretch up to the LF is compared, and a match checked against
        // the row itself. Splitting on may have turned the rows into copies.
        const bool viewed = m_view.data() != nullptr;
        const char* const text = viewed ? m_view.data() : m_text.data();
        const std::uint32_t gap = viewed ? 1 : 0;
        const int count = splitRows();
        const unsigned char* firsts = m_first.data();
        const std::uint32_t* ends = m_ends.data();
        for (; n <= count; ++n) {
            if (firsts[n - 1] != first)
                continue;
            const std::uint32_t b = ends[n - 1];
            if (ends[n] - gap - b < len)
                continue;
            const char* r = text + b;
            std::size_t i = 1;
            for (; i < len; ++i) {
                const auto x = static_cast<unsigned char>(r[i]);
                const auto y = static_cast<unsigned char>(prefix[i]);
                if (x != y && foldLatin(x) != foldLatin(y))
                    break;
            }
            if (i == len && (!viewed || holds(n, len)))
                return n;
        }
        splitTo(n + kSplitStep);
        if (n > splitRows())
            return 0;
    }
}

} // namespace quorvane
