/*
 * Looks up one search text: picks a start row from the table for the direction, then searches the
 * headwords by prefix from that row. A match's meaning has its commas turned into CR LF line
 * breaks.
 */
#include "Lookup.h"

#include "StartRows.h"
#include "core/armenian/Arm_Case.h"
#include "core/data/WordStore.h"

namespace quorvane {

std::string commasToLineBreaks(std::string_view meaning) {
    std::string out;
    // Each comma grows by one byte, so the extra 16 leaves room for a few before reallocating.
    out.reserve(meaning.size() + 16);
    for (const char ch : meaning) {
        if (ch == ',')
            out.append("\r\n");
        else
            out.push_back(ch);
    }
    return out;
}

LookupResult runLookup(Direction dir, const WordStore& heads, const WordStore& means,
                       const ArmText& text, const StartRowTable& startRows) {
    LookupResult r;
    const std::string_view t = text.bytes;
    r.emptyText = t.empty() && text.exact;
    r.startRow = dir == Direction::EnglishToArmenian ? englishStartRow(startRows, t)
                                                     : armenianStartRow(startRows, t);
    // startRow is filled in even on this early return, while foundRow stays 0 and meaning stays
    // empty.
    if (r.emptyText || !text.exact)
        return r;
    if (dir == Direction::EnglishToArmenian) {
        r.foundRow = heads.findPrefix(r.startRow, t);
    } else {
        // Only Armenian text is folded to lower case before matching; English text is matched as
        // typed.
        const std::string folded = armLowerCase(t);
        r.foundRow = heads.findPrefix(r.startRow, folded);
    }
    // A meaning is copied only for a real row whose headword is not empty.
    if (r.foundRow > 0 && !heads.row(r.foundRow).empty())
        r.meaning = commasToLineBreaks(means.row(r.foundRow));
    return r;
}

} // namespace quorvane
