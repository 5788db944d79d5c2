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

    int rowCount() const { return static_cast<int>(m_ends.size()) - 1; }
    bool hasRow(int n) const { return n >= 1 && n <= rowCount(); }

    // Row n (1-based) in constant time; empty for a row that does not exist.
    std::string_view row(int n) const {
        if (!hasRow(n))
            return {};
        return std::string_view(m_text).substr(m_ends[n - 1], m_ends[n] - m_ends[n - 1]);
    }

    // First row at or after `start` whose text begins with `prefix`, where the
    // Latin letters A-Z and a-z are equal regardless of case and every other
    // byte must be equal exactly; 0 when none.
    int findPrefix(int start, std::string_view prefix) const;

    void clear();
    // Room for about `textBytes` more bytes of rows, so loading does not reallocate.
    void reserve(std::size_t textBytes);

private:
    std::string m_text;                 // all rows back to back
    std::vector<std::uint32_t> m_ends;  // m_ends[n] = end of row n; m_ends[0] = 0
    std::vector<unsigned char> m_first; // first byte of each row, Latin folded; 0 when empty
};

// The four stores of the word tables; row N of a headword store pairs with row
// N of its meaning store.
struct WordStores {
    WordStore ListViewEnglish;  // "EA" 101
    WordStore ListView_ArmMean; // "EA" 102
    WordStore ListView_Arm;     // "AE" 101
    WordStore ListView_EngMean; // "AE" 102
};

} // namespace quorvane
