#include "WordFinder.h"

#include "Inflection.h"
#include "core/armenian/Arm_Case.h"
#include "core/data/WordStore.h"

#include <cstdint>

namespace quorvane {
namespace {

// As the prefix match folds: Latin letters only.
char foldLatin(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c | 0x20) : c; }

std::string foldLatin(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = foldLatin(c);
    return out;
}

// FNV-1a of the folded text.
std::size_t foldedHash(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(foldLatin(c))) * 1099511628211ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

bool equalFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldLatin(a[i]) != foldLatin(b[i]))
            return false;
    return true;
}

// Headword rows by the hash of their folded text, open addressing (0 = empty
// slot), at most two thirds full. The first of equal headwords keeps the slot,
// as in the prefix scan.
template <typename Slot> void fill(std::vector<Slot>& slots, const WordStore& heads) {
    std::size_t size = 64;
    while (2 * size < 3 * static_cast<std::size_t>(heads.rowCount()))
        size *= 2;
    slots.assign(size, 0);
    for (int n = 1; n <= heads.rowCount(); ++n) {
        const std::string_view row = heads.row(n);
        std::size_t i = foldedHash(row) & (size - 1);
        while (slots[i] != 0 && !equalFolded(row, heads.row(slots[i])))
            i = (i + 1) & (size - 1);
        if (slots[i] == 0)
            slots[i] = static_cast<Slot>(n);
    }
}

template <typename Slot>
int probe(const std::vector<Slot>& slots, const WordStore& heads, std::string_view folded) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = foldedHash(folded) & mask; slots[i] != 0; i = (i + 1) & mask)
        if (equalFolded(heads.row(slots[i]), folded))
            return slots[i];
    return 0;
}

} // namespace

WordFinder::WordFinder(Direction dir, const WordStore& heads, const WordStore& means,
                       const StartRowTable& startRows)
    : m_dir(dir), m_heads(heads), m_means(means), m_startRows(startRows) {}

int WordFinder::exactRow(std::string_view folded) {
    if (m_smallSlots.empty() && m_slots.empty()) {
        if (m_heads.rowCount() <= 0xFFFF)
            fill(m_smallSlots, m_heads);
        else
            fill(m_slots, m_heads);
    }
    return m_smallSlots.empty() ? probe(m_slots, m_heads, folded)
                                : probe(m_smallSlots, m_heads, folded);
}

WordAnswer WordFinder::answer(WordMatch match, int row) const {
    WordAnswer a;
    a.match = match;
    a.row = row;
    a.headword = std::string(m_heads.row(row));
    if (!a.headword.empty())
        a.meaning = commasToLineBreaks(m_means.row(row));
    return a;
}

WordAnswer WordFinder::find(const ArmText& text) {
    // Longer than every headword by more than an ending: no headword is the word,
    // begins with it or is its base form. Said before any copy of a huge text.
    const std::size_t size = text.bytes.size();
    if (size > kLongestInflection && size > m_heads.longestRow() + kLongestInflection)
        return {};
    const LookupResult prefix = runLookup(m_dir, m_heads, m_means, text, m_startRows);
    if (text.bytes.empty() || !text.exact)
        return {};
    std::string folded = foldLatin(text.bytes);
    if (m_dir == Direction::ArmenianToEnglish)
        folded = armLowerCase(folded);
    if (prefix.foundRow > 0 && equalFolded(m_heads.row(prefix.foundRow), folded))
        return answer(WordMatch::Exact, prefix.foundRow);
    // Out of alphabetical order, or before its letter's start row: still the word itself.
    if (const int row = exactRow(folded))
        return answer(WordMatch::Exact, row);
    for (const std::string& base : baseForms(m_dir, folded))
        if (const int row = exactRow(base))
            return answer(WordMatch::Inflected, row);
    if (prefix.foundRow > 0)
        return answer(WordMatch::Prefix, prefix.foundRow);
    return {};
}

} // namespace quorvane
