#pragma once
// The word base of a run: the four word stores and the start-row table, and
// the lookups both dictionary windows run against them.
#include "Lookup.h"
#include "core/data/WordStore.h"

#include <cstdint>
#include <optional>

namespace quorvane {

class HeadwordList;
struct StartRowTable;

// The list a lookup moves, and the found-row number it keeps (null: the
// lookup leaves the row icons alone, as the compact window's does).
struct LookupTarget {
    HeadwordList* list = nullptr;
    std::int16_t* lastFound = nullptr;
};

// What a lookup puts into its window's boxes.
struct LookupOutcome {
    std::optional<std::string> wordData; // ArmSCII-8; nullopt: the box keeps its text
    std::string meaning;                 // ArmSCII-8, one alternative a line (CR LF)
};

class Dictionary : public WordStores {
public:
    explicit Dictionary(const StartRowTable& startRows);

    const WordStore& headwords(Direction dir) const;
    const WordStore& meanings(Direction dir) const;
    const StartRowTable& startRows() const { return m_startRows; }

    // The lookup run on every change of a search box's text.
    LookupOutcome lookUp(Direction dir, const ArmText& text, const LookupTarget& target) const;

private:
    const StartRowTable& m_startRows;
};

} // namespace quorvane
