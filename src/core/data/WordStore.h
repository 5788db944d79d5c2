#pragma once
// An ordered list of text rows numbered from 1, filled once and read by number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

class WordStore {
public:
    WordStore();

    // Appends a row; throws std::length_error when the store cannot take it.
    void append(std::string_view row);

    // Appends the rows of table bytes: a row is the run of bytes up to an LF;
    // CR bytes are dropped anywhere; bytes after the last LF are ignored. Stops
    // after `rowCap` rows (0 = no cap). `stored` counts the rows taken, also
    // when std::bad_alloc or std::length_error stops it.
    void appendRows(std::string_view bytes, std::uint32_t rowCap, std::uint32_t& stored);

    // The same rows as appendRows gives, read in place from `bytes`, which must
    // outlive the store (a table built into the program). Rows are split as
    // far as they are asked for, so a few lookups do not pay for the whole
    // table; a store being split this way is for one thread only.
    void view(std::string_view bytes, std::uint32_t rowCap);

    int rowCount() const {
        splitTo(kAll);
        return splitRows();
    }
    bool hasRow(int n) const { return n >= 1 && (n <= splitRows() || splitTo(n)); }

    // Row n (1-based) in constant time (once split); empty for a row that does not exist.
    std::string_view row(int n) const { return hasRow(n) ? rowAt(n) : std::string_view(); }

    // First row at or after `start` whose text begins with `prefix`, where the
    // Latin letters A-Z and a-z are equal regardless of case and every other
    // byte must be equal exactly; 0 when none.
    int findPrefix(int start, std::string_view prefix) const;

    // The length of the longest row.
    std::size_t longestRow() const {
        splitTo(kAll);
        return m_longest;
    }

    void clear();
    // Room for about `textBytes` more bytes of rows, so loading does not reallocate.
    void reserve(std::size_t textBytes);

private:
    static constexpr int kAll = 0x7FFFFFFF;

    int splitRows() const { return static_cast<int>(m_ends.size()) - 1; }
    // Splits viewed rows up to row n; false when there is no row n.
    bool splitTo(int n) const;
    void copyViewedRows() const;
    void pushRow(std::uint32_t end, std::string_view row) const;
    // Row n is at least `len` bytes long (out of line: the search loop stays small).
    [[gnu::noinline]] bool holds(int n, std::size_t len) const;

    std::string_view rowAt(int n) const {
        const std::uint32_t b = m_ends[n - 1];
        if (m_view.data() == nullptr)
            return std::string_view(m_text).substr(b, m_ends[n] - b);
        std::uint32_t e = m_ends[n] - 1; // the LF
        if (e > b && m_view[e - 1] == '\r')
            --e;
        return m_view.substr(b, e - b);
    }

    // Copied rows: the text of all rows back to back, m_ends[n] = end of row n.
    // Viewed rows: m_ends[n] = just past the LF of row n in m_view.
    // m_ends[0] = 0 either way.
    mutable std::string m_text;
    mutable std::vector<std::uint32_t> m_ends;
    mutable std::vector<unsigned char>
        m_first; // first byte of each row, Latin folded; 0 when empty
    mutable std::size_t m_longest = 0;
    // Viewed rows still to split: the table, and how far and up to which cap
    // it is split (m_viewDone once all are).
    mutable std::string_view m_view;
    mutable std::uint32_t m_viewCap = 0;
    mutable bool m_viewDone = true;
};

// The four stores of the word tables; row N of a headword store pairs with row
// N of its meaning store.
struct WordStores {
    WordStore englishHeadwords;  // "EA" 101
    WordStore armenianMeanings;  // "EA" 102
    WordStore armenianHeadwords; // "AE" 101
    WordStore englishMeanings;   // "AE" 102
};

} // namespace quorvane
